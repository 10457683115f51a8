/*
 * Keeps a list of cell colours looked up by their (row, column) pair. Add drops an item already
 * stored under the pair and appends the new one, and Find is the search that adding, reading and
 * removing share. List order matters because a later record covering a cell wins in the engine, so
 * the named-property writer replays the items as Add calls from first to last.
 */
#include "objects/datacolorcollection.h"

#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/colorcheck.h"

IDispatch* CDataColorCollection::Add(const VARIANT* row, const VARIANT* column, long color)
{
    const long r = GetNumericIndexArg(row, TRUE);
    const long c = GetNumericIndexArg(column, TRUE);
    const bool blank = r == ORV_INDEX_OMITTED && c == ORV_INDEX_OMITTED;
    // A negative index yields null without raising an error, and the list stays as it was. With
    // both arguments omitted, the call goes on to append an item whose index and colour are not
    // set here.
    if (!blank && (r < 0 || c < 0))
        return nullptr;
    /* A colour that cannot be stored is refused before the colour already
     * at this index goes. */
    if (!blank)
        OrvCheckedColor(this, color);
    // Replacing moves the pair to the end of the list: with (1,1) and (2,2) stored, adding (1,1)
    // again leaves (2,2), (1,1).
    if (!blank) {
        int existing = Find(r, c);
        if (existing >= 0)
            RemoveAt(existing);
    }
    auto* item = new CDataColor;
    IDispatch* added = AppendItem(item);
    if (!blank) {
        try {
            item->SetIndex(r, c);
            item->SetColor(color);
        } catch (...) {
            /* A colour that cannot be set leaves no item behind. */
            added->Release();
            // The new item is the last one, having just been appended. The reference meant for the
            // caller is released first, since the rethrow means nobody receives it.
            RemoveAt(GetCount() - 1);
            throw;
        }
    }
    return added;
}

int CDataColorCollection::Find(long row, long column) const
{
    // Index 0 passes this test, being a key like any other: (0, 2) matches only an item stored as
    // (0, 2), not one at (1, 2).
    if (row == -1 || column == -1 || row == ORV_INDEX_OMITTED)
        return -1;
    for (long i = 0; i < GetCount(); ++i) {
        const CDataColor* item = ColorAt(i);
        if (item->GetRow() == row && item->GetColumn() == column)
            return (int)i;
    }
    return -1;
}

bool CDataColorCollection::GetIndexAt(long position, long* row, long* column) const
{
    // The outputs are written only when there is an item at the position; on false they keep the
    // caller's values.
    const CDataColor* item = ColorAt(position);
    if (!item)
        return false;
    *row = item->GetRow();
    *column = item->GetColumn();
    return true;
}

int CDataColorCollection::FindKeys(const VARIANT* row, const VARIANT* column)
{
    const long r = GetNumericIndexArg(row, TRUE);
    const long c = GetNumericIndexArg(column, TRUE);
    return Find(r, c);
}

IDispatch* CDataColorCollection::GetItem(const VARIANT* row, const VARIANT* column)
{
    int position = FindKeys(row, column);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    return ColorAt(position)->GetIDispatch(true);
}

void CDataColorCollection::Remove(const VARIANT* row, const VARIANT* column)
{
    int position = FindKeys(row, column);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    RemoveAt(position);
}

void CDataColorCollection::WriteNamedProperties(COrvWriterContext& tree)
{
    for (long i = 0; i < GetCount(); ++i) {
        const CDataColor* item = ColorAt(i);
        VARIANT args[3];
        // The values stand in the order of Add's parameters, so a stored colour of 255 at row 1,
        // column 2 is written as Add with 1, 2, 255. VT_I4 variants own no memory and need no
        // clearing.
        const long values[3] = { item->GetRow(), item->GetColumn(), item->GetStoredColor() };
        for (int k = 0; k < 3; ++k) {
            VariantInit(&args[k]);
            V_VT(&args[k]) = VT_I4;
            V_I4(&args[k]) = values[k];
        }
        DispatchInvokeByName(tree, L"Add", 3, args, nullptr);
    }
}

ORV_OBJECT_INTERFACE_MAP(CDataColorCollection, IID_IDataColorCollection_Dual, DIID_IDataColorCollection)

#define COLORS_IID IID_IDataColorCollection_Dual
ORV_DUAL_PARENT_GET(CDataColorCollection::XDataColorCollection, COLORS_IID)

STDMETHODIMP CDataColorCollection::XDataColorCollection::get_Count(long* value)
{
    return OrvDualGetValue(m_owner, COLORS_IID, value, [&] { return This()->GetCount(); });
}

STDMETHODIMP CDataColorCollection::XDataColorCollection::Remove(VARIANT row, VARIANT column)
{
    // Remove throws when the pair is absent, and a COM method has to answer with an HRESULT, so
    // the call runs inside the guard.
    return OrvDualGuard(m_owner, COLORS_IID, [&] { This()->Remove(&row, &column); });
}

STDMETHODIMP CDataColorCollection::XDataColorCollection::Add(VARIANT row, VARIANT column, LONG color,
                                                            IDataColor_Dual** value)
{
    return OrvDualGetObject(m_owner, COLORS_IID, IID_IDataColor_Dual, value,
                            [&] { return This()->Add(&row, &column, (long)color); });
}

STDMETHODIMP CDataColorCollection::XDataColorCollection::get_Item(VARIANT row, VARIANT column,
                                                                 IDataColor_Dual** value)
{
    return OrvDualGetObject(m_owner, COLORS_IID, IID_IDataColor_Dual, value,
                            [&] { return This()->GetItem(&row, &column); });
}

STDMETHODIMP CDataColorCollection::XDataColorCollection::get__Item(VARIANT row, VARIANT column,
                                                                  IDataColor_Dual** value)
{
    return get_Item(row, column, value);
}

STDMETHODIMP CDataColorCollection::XDataColorCollection::RemoveAll()
{
    return OrvDualGuard(m_owner, COLORS_IID, [&] { This()->COrvDynamicCollection::RemoveAll(); });
}

STDMETHODIMP CDataColorCollection::XDataColorCollection::get__NewEnum(IUnknown** value)
{
    return OrvDualGetValue(m_owner, COLORS_IID, value, [&] { return This()->GetNewEnum(); });
}
