/*
 * Common base behaviour of the chart's automation objects: binding to a control, a parent and an
 * engine graph, and reading and writing engine resources by id. Init must bind an object before
 * its setters and getters work; each of them first checks the binding and raises
 * tqErrorNotConnected otherwise. A write travels as id and value pairs through EmitPairs into a
 * zero-terminated engine call, then through Changed to the control for repainting. Derived classes
 * supply the row, column and table lookups behind GetResourceId, and the values that
 * SaveChildToBag writes into the named tree.
 */
#include "control/orvcmdtarget.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "control/namedwriter.h"

#include "classlib/exceptions.h"

#include <string>

/* ---- tables ---- */

WORD OrvLookupResource(const OrvResourceTable& table, int property, int row, int column)
{
    // Property and row are checked before any indexing, so a bad key or a table without ids gives
    // ORV_NO_RESOURCE rather than a read outside the array.
    if (!table.ids || property < 0 || property >= table.properties || row < 0 || row >= table.rows)
        return ORV_NO_RESOURCE;
    // A table without columns is laid out as property by row, and the column argument is ignored,
    // even when it is negative.
    if (table.columns <= 0)
        return table.ids[property * table.rows + row];
    if (column < 0 || column >= table.columns)
        return ORV_NO_RESOURCE;
    // The ids lie flat, with the column varying fastest. With 3 rows and 4 columns, property 1,
    // row 2, column 3 is at (1 * 3 + 2) * 4 + 3 = 23.
    return table.ids[(property * table.rows + row) * table.columns + column];
}

int OrvMapKey(const int* keys, int count, int key)
{
    // A null key array is treated as empty, and of duplicate keys the first one wins.
    for (int i = 0; keys && i < count; ++i) {
        if (keys[i] == key)
            return i;
    }
    return ORV_NO_ROW;
}

/* ---- resource lists ---- */

namespace {

/* Passes each pair as its resource's type wants it, so a double never
 * reaches the engine as a word or the other way round. */
template <class Fn, class... Done>
void EmitPairs(Fn&& call, const OrvResValue* const* pairs, int left, Done... done)
{
    // Each pair adds two arguments, so 8 means four pairs, the most that one call can carry. The
    // test must be made at compile time: the runtime count in left cannot stop the template from
    // instantiating itself with ever longer lists.
    if constexpr (sizeof...(Done) >= 8) {
        call(done..., 0);
    } else {
        if (left == 0) {
            // The trailing 0 stands where the next id would be and ends the engine's variable
            // argument list.
            call(done..., 0);
        } else if (OrvIsDoubleResource(pairs[0]->id)) {
            // The id decides which member of the pair is passed, not the way the pair was built;
            // the engine takes its arguments untyped, so a wrong kind would be misread.
            EmitPairs(call, pairs + 1, left - 1, done..., (int)pairs[0]->id, pairs[0]->number);
        } else {
            EmitPairs(call, pairs + 1, left - 1, done..., (int)pairs[0]->id, pairs[0]->word);
        }
    }
}

void SetList(Orv3dGraph* chart, const OrvResValue* const* pairs, int count)
{
    EmitPairs([chart](auto... list) { Orv3dSetValues(chart, list...); }, pairs, count);
}

void SetTextList(Orv3dTextItem* item, const OrvResValue& pair)
{
    const OrvResValue* pairs[] = { &pair };
    EmitPairs([item](auto... list) { Orv3dTextSetValues(item, list...); }, pairs, 1);
}

/* One resource read in its own kind: a double, or a word. */
struct ReadValue {
    // Tells which of the two members below was filled; the other stays zero. The As functions
    // convert from whichever one is valid.
    bool isDouble;
    intptr_t word;
    double number;
};

ReadValue ReadChart(Orv3dGraph* chart, WORD id)
{
    // The kind is settled before the read because the engine writes through an untyped pointer,
    // which must point at storage of the resource's own type.
    ReadValue r = { OrvIsDoubleResource(id), 0, 0.0 };
    if (r.isDouble)
        Orv3dGetValues(chart, (int)id, &r.number, 0);
    else
        Orv3dGetValues(chart, (int)id, &r.word, 0);
    return r;
}

ReadValue ReadText(Orv3dTextItem* item, WORD id)
{
    ReadValue r = { OrvIsDoubleResource(id), 0, 0.0 };
    if (r.isDouble)
        Orv3dTextGetValues(item, (int)id, &r.number, 0);
    else
        Orv3dTextGetValues(item, (int)id, &r.word, 0);
    return r;
}

// A double is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
long AsLong(const ReadValue& r) { return r.isDouble ? (long)r.number : (long)r.word; }
// The word is narrowed to a signed long first, so a word whose low 32 bits are 0xFFFFFFFF reads as
// -1.0.
double AsDouble(const ReadValue& r) { return r.isDouble ? r.number : (double)(long)r.word; }
intptr_t AsWord(const ReadValue& r) { return r.isDouble ? (intptr_t)r.number : r.word; }
// Only the low 16 bits survive: 0x12345 gives 0x2345.
short AsShort(const ReadValue& r) { return (short)(AsWord(r) & 0xFFFF); }

}  // namespace

/* ---- construction and binding ---- */

COrvCmdTarget::COrvCmdTarget()
    : m_updateCount(0), m_control(nullptr), m_parent(nullptr), m_graph(nullptr), m_textItem(nullptr),
      m_ownerKind(-1), m_ownerIndex(-1), m_boundOwner(nullptr), m_boundNext(nullptr), m_boundPrev(nullptr)
{
}

COrvCmdTarget::~COrvCmdTarget()
{
    // The control keeps track of its bound objects, so one that dies while bound has to be taken
    // off first.
    if (m_boundOwner)
        m_boundOwner->DetachObject(this);
}

int COrvCmdTarget::Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind, int ownerIndex)
{
    // Moving to another control, or to none, leaves the old one first. Binding again to the same
    // control skips this step.
    if (m_boundOwner && m_boundOwner != control)
        m_boundOwner->DetachObject(this);
    m_control = control;
    m_parent = parent;
    m_graph = chart;
    m_ownerKind = ownerKind;
    m_ownerIndex = ownerIndex;
    // Unbinding also drops the text item, so RequireText fails from then on; binding to a control
    // leaves the item as it was.
    if (!control)
        m_textItem = nullptr;
    else
        control->AttachObject(this);
    return ownerIndex;
}

// The qualified name runs this class's Init even when a derived class has its own.
void COrvCmdTarget::Detach() { COrvCmdTarget::Init(nullptr, nullptr, nullptr, -1, -1); }

void COrvCmdTarget::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    Init(control, parent, chart, ownerKind, -1);
}

IDispatch* COrvCmdTarget::GetParent() { return m_parent ? m_parent->GetIDispatch(true) : nullptr; }

/* ---- virtual protocol ---- */

WORD COrvCmdTarget::GetResourceId(int property, int ownerKind, int ownerIndex, BOOL raise)
{
    int row = MapOwnerKind(ownerKind);
    int column = MapIndex(ownerIndex);
    WORD id = ORV_NO_RESOURCE;
    // Compared as an unsigned 16-bit value, a row of -1 becomes 65535 and fails the test, so the
    // lookup is skipped. The column is not checked here and goes to the lookup as it is.
    if ((WORD)row < ORV_NO_RESOURCE)
        id = LookupResourceId(property, row, column);
    if (id == ORV_NO_RESOURCE && raise)
        ThrowError(tqErrorNoSuchProperty);
    return id;
}

void COrvCmdTarget::PropExchange(CPropExchange*) {}

// An object that keeps this answer is skipped by SaveChildToBag; a derived class with state to
// save has to override it.
BOOL COrvCmdTarget::IsDefault() { return TRUE; }

void COrvCmdTarget::WriteNamedProperties(COrvWriterContext&) {}

std::wstring COrvCmdTarget::GetElementName() { return L"<Unknown>"; }

long COrvCmdTarget::GetUpdateCount(BOOL reset)
{
    // The count is saved before the reset, so the caller gets the number of updates up to this
    // call.
    long n = m_updateCount;
    if (reset)
        m_updateCount = 0;
    return n;
}

void COrvCmdTarget::IncUpdateCount() { ++m_updateCount; }

BOOL COrvCmdTarget::GetIsBatched()
{
    RequireControl();
    return m_control->GetIsBatched();
}

void COrvCmdTarget::SetIsBatched(BOOL batched)
{
    RequireControl();
    m_control->SetIsBatched(batched);
}

// With this and the next two defaults GetResourceId finds no resource; a derived class makes ids
// available by overriding them.
int COrvCmdTarget::MapOwnerKind(int) { return ORV_NO_ROW; }

int COrvCmdTarget::MapIndex(int) { return ORV_NO_ROW; }

WORD COrvCmdTarget::LookupResourceId(int, int, int) { return ORV_NO_RESOURCE; }

BOOL COrvCmdTarget::IsConnected() { return m_parent != nullptr; }

/* ---- connection checks ---- */

void COrvCmdTarget::RequireControl()
{
    if (!m_control)
        ThrowError(tqErrorNotConnected);
}

void COrvCmdTarget::RequireChart()
{
    if (!m_control || !m_graph)
        ThrowError(tqErrorNotConnected);
}

void COrvCmdTarget::RequireText()
{
    if (!m_control || !m_textItem)
        ThrowError(tqErrorNotConnected);
}

/* ---- change notification ---- */

void COrvCmdTarget::Changed(BOOL flag)
{
    RequireControl();
    // In a batch without a repaint hold the change is also noted as pending. SetModifiedAndRepaint
    // is called in either case, so the control decides there what to do with it.
    if (m_control->GetIsBatched() && !m_control->GetRepaintHold())
        m_control->SetPendingChange(flag);
    m_control->SetModifiedAndRepaint(flag);
}

/* ---- chart resources ---- */

void COrvCmdTarget::SetValue(WORD id, short value) { SetValueLong(id, (intptr_t)value); }

void COrvCmdTarget::SetValueLong(WORD id, intptr_t value)
{
    RequireChart();
    OrvResValue pair(id, (const void*)value);
    // The value is stored as a double too, because EmitPairs reads number when the id belongs to a
    // double resource.
    pair.number = (double)(long)value;
    const OrvResValue* pairs[] = { &pair };
    SetList(m_graph, pairs, 1);
    Changed(1);
}

void COrvCmdTarget::SetValueDouble(WORD id, double value)
{
    RequireChart();
    OrvResValue pair(id, value);
    const OrvResValue* pairs[] = { &pair };
    SetList(m_graph, pairs, 1);
    Changed(1);
}

void COrvCmdTarget::SetValue2(const OrvResValue& a, const OrvResValue& b)
{
    RequireChart();
    const OrvResValue* pairs[] = { &a, &b };
    // Both pairs reach the engine in one call and cause one change notice, where two single writes
    // would cause two.
    SetList(m_graph, pairs, 2);
    Changed(1);
}

void COrvCmdTarget::SetValue3(const OrvResValue& a, const OrvResValue& b, const OrvResValue& c)
{
    RequireChart();
    const OrvResValue* pairs[] = { &a, &b, &c };
    SetList(m_graph, pairs, 3);
    Changed(1);
}

void COrvCmdTarget::SetValue4(const OrvResValue& a, const OrvResValue& b, const OrvResValue& c, const OrvResValue& d)
{
    RequireChart();
    const OrvResValue* pairs[] = { &a, &b, &c, &d };
    SetList(m_graph, pairs, 4);
    Changed(1);
}

void COrvCmdTarget::GetValue(WORD id, long* value)
{
    RequireChart();
    *value = AsLong(ReadChart(m_graph, id));
}

void COrvCmdTarget::GetValue(WORD id, double* value)
{
    RequireChart();
    *value = AsDouble(ReadChart(m_graph, id));
}

void COrvCmdTarget::GetValue(WORD id, intptr_t* value)
{
    RequireChart();
    *value = AsWord(ReadChart(m_graph, id));
}

void COrvCmdTarget::GetShortValue(WORD id, short* value)
{
    RequireChart();
    *value = AsShort(ReadChart(m_graph, id));
}

/* ---- text item resources ---- */

void COrvCmdTarget::SetTextValue(WORD id, intptr_t value)
{
    RequireText();
    OrvResValue pair(id, (const void*)value);
    pair.number = (double)(long)value;
    SetTextList(m_textItem, pair);
    Changed(1);
}

void COrvCmdTarget::SetTextValueShort(WORD id, short value) { SetTextValue(id, (intptr_t)value); }

void COrvCmdTarget::SetTextValue64(WORD id, double value)
{
    RequireText();
    SetTextList(m_textItem, OrvResValue(id, value));
    Changed(1);
}

void COrvCmdTarget::GetTextValue(WORD id, long* value)
{
    RequireText();
    *value = AsLong(ReadText(m_textItem, id));
}

void COrvCmdTarget::GetTextValue(WORD id, double* value)
{
    RequireText();
    *value = AsDouble(ReadText(m_textItem, id));
}

void COrvCmdTarget::GetTextValue(WORD id, intptr_t* value)
{
    RequireText();
    *value = AsWord(ReadText(m_textItem, id));
}

void COrvCmdTarget::GetTextShortValue(WORD id, short* value)
{
    RequireText();
    *value = AsShort(ReadText(m_textItem, id));
}

/* ---- engine operations ---- */

int COrvCmdTarget::InsertSeriesStyle(int index, Orv3dSeriesStyle* style)
{
    RequireChart();
    // The engine's result is kept across Changed and returned unaltered, so the caller has to
    // examine it; the change is reported whatever the result.
    int result = Orv3dInsertSeriesStyle(m_graph, index, style);
    Changed(1);
    return result;
}

int COrvCmdTarget::RemoveSeriesStyle(int index)
{
    RequireChart();
    int result = Orv3dRemoveSeriesStyle(m_graph, index);
    Changed(1);
    return result;
}

void COrvCmdTarget::SetSeriesStyle(int index, Orv3dSeriesStyle* style)
{
    RequireChart();
    Orv3dSetSeriesStyle(m_graph, index, style);
    Changed(1);
}

void COrvCmdTarget::SetXYColor(int x, int y, long color)
{
    RequireChart();
    Orv3dSetXYColor(m_graph, x, y, color);
    Changed(1);
}

void COrvCmdTarget::SetValueLabels(int axis, const Orv3dValueLabel* label)
{
    RequireChart();
    Orv3dSetValueLabels(m_graph, axis, label);
    Changed(1);
}

void COrvCmdTarget::SetSeriesLabel(int index, const char* text)
{
    RequireChart();
    Orv3dSetSeriesLabel(m_graph, index, text);
    Changed(1);
}

void COrvCmdTarget::SetDataLabel(int list, int index, const char* text)
{
    RequireChart();
    Orv3dSetDataLabel(m_graph, list, index, text);
    Changed(1);
}

OrvCStyle** COrvCmdTarget::GetContourStyles()
{
    RequireChart();
    OrvCStyle** styles = Orv3dGetCStyles(m_graph);
    // Handing out the styles already counts as a change, reported before the caller has touched
    // them.
    Changed(1);
    return styles;
}

Orv3dTextItem* COrvCmdTarget::CreateText()
{
    RequireChart();
    // The new item is only returned, not made this object's own m_textItem.
    Orv3dTextItem* item = Orv3dTextCreate(m_graph);
    Changed(1);
    return item;
}

void COrvCmdTarget::DestroyText(Orv3dTextItem* item)
{
    RequireControl();
    // The object forgets its own item before the engine destroys it, so later text calls raise
    // tqErrorNotConnected instead of using a dead pointer. Other objects holding the same item are
    // not told.
    if (item && item == m_textItem)
        m_textItem = nullptr;
    Orv3dTextDestroy(item);
    Changed(1);
}

void COrvCmdTarget::SetContourStyle(int index, const OrvCStyle* style, int byLevel)
{
    RequireChart();
    Orv3dSetCStyle(m_graph, index, style, byLevel);
    // The nearest style cache up the parent chain is reset before Changed can cause a repaint.
    FindControl();
    Changed(1);
}

/* ---- control services ---- */

BOOL COrvCmdTarget::CallControl(long value, OrvEnumKind kind, BOOL raise)
{
    RequireControl();
    return m_control->CheckEnumValue((int)kind, value, raise);
}

// The control may be null here, since the connection checks call this for unbound objects. Those
// checks also rely on the error leaving by exception: their callers use the pointers right
// afterwards.
void COrvCmdTarget::ThrowError(int code) { OrvThrowError(m_control, code); }

void COrvCmdTarget::RaiseArgumentOutOfRange() { ThrowError(tqErrorOutOfRange); }

// Answers whether the control is resetting; an unbound object answers FALSE instead of raising.
BOOL COrvCmdTarget::GetGraphField() { return m_control ? m_control->IsResetting() : FALSE; }

void COrvCmdTarget::SetRepaintHold(BOOL hold)
{
    RequireControl();
    m_control->SetRepaintHold(hold);
}

void COrvCmdTarget::FindControl()
{
    // The walk starts with this object, so one that holds a cache itself resets its own.
    CCmdTarget* at = this;
    /* The walk ends at the control, or at any parent that is not one of
     * the chart's objects; a chain can be no longer than the objects bound
     * to the control, which bounds the walk should a chain ever loop. */
    for (int steps = 0; at && steps < 10000; ++steps) {
        // The holder class is tried first, and the walk stops at the first match; holders further
        // up keep their caches.
        if (auto* holder = dynamic_cast<COrvStyleCacheHolder*>(at)) {
            holder->ResetCache();
            return;
        }
        auto* object = dynamic_cast<COrvCmdTarget*>(at);
        if (!object)
            return;
        at = object->m_parent;
    }
}

void COrvCmdTarget::ReleaseGraph()
{
    // Unlike the setters, this does nothing on an unbound object and raises no error.
    if (m_control)
        m_control->Refresh();
}

/* ---- arguments ---- */

long COrvCmdTarget::GetIndexArg(const VARIANT* value, int* error, const char* const* names, BOOL raise)
{
    return VariantToIndex(m_control, value, error, names, raise);
}

int COrvCmdTarget::GetItemArg(const VARIANT* value, int* error, const COrvObjectList& items)
{
    // The final FALSE asks for no exception, so a bad item is to be noticed through error.
    return VariantToItemIndex(m_control, value, error, nullptr, items, FALSE);
}

long COrvCmdTarget::GetNumericIndexArg(const VARIANT* value, BOOL raise)
{
    // The error code is dropped, so with raise off the returned index is the caller's only sign of
    // failure.
    int error = 0;
    return GetIndexArg(value, &error, nullptr, raise);
}

long COrvCmdTarget::GetOptionalIndex(const VARIANT* value, BOOL raise)
{
    long index = GetNumericIndexArg(value, raise);
    // Turns a 1-based index into a 0-based one: 1 gives 0 and 0 gives -1. Negative results pass
    // through unchanged, so -2 stays -2.
    return index >= 0 ? index - 1 : index;
}

BOOL COrvCmdTarget::GetOptionalDouble(const VARIANT* value, long* index, double* number, BOOL raise)
{
    const VARIANT* v = value;
    // One level of VARIANT reference is followed; a null reference is left as it is and falls to
    // the index path.
    if (v && V_VT(v) == (VT_VARIANT | VT_BYREF) && V_VARIANTREF(v))
        v = V_VARIANTREF(v);
    // Only floating-point types count as a number, so a VT_R8 of 2.0 sets number, while an integer
    // 2 becomes index 1. Just one of the two outputs is written, and the return value tells which:
    // TRUE for number, FALSE for index.
    if (v) {
        switch (V_VT(v)) {
        case VT_R8:
            *number = V_R8(v);
            return TRUE;
        case VT_R4:
            *number = V_R4(v);
            return TRUE;
        case VT_R8 | VT_BYREF:
            if (V_R8REF(v)) {
                *number = *V_R8REF(v);
                return TRUE;
            }
            // A null reference holds no number, so the argument is handled as an index instead.
            break;
        case VT_R4 | VT_BYREF:
            if (V_R4REF(v)) {
                *number = *V_R4REF(v);
                return TRUE;
            }
            break;
        default:
            break;
        }
    }
    *index = GetOptionalIndex(value, raise);
    return FALSE;
}

/* ---- named tree ---- */

void COrvCmdTarget::SaveChildToBag(COrvWriterContext& tree, const wchar_t* member, COrvCmdTarget* child)
{
    if (!child || child->IsDefault())
        return;
    std::wstring name = child->GetElementName();
    // The type text is the element name with an "a" in front: "Axis" gives "aAxis".
    std::wstring typeText = L"a" + name;
    // The holder owns the reference returned by CreateElement and releases it on every way out,
    // including an exception from one of the sink calls below.
    OrvComRef<IDispatch> element(tree.CreateElement(typeText.c_str(), name.c_str()));
    // The element is attached under member in the parent's context; from here on the child writes
    // through inner, so its values land on the new element and tree keeps its current one.
    ReadNamedValue(tree, member, element.get());
    COrvWriterContext inner = tree.WithElement(element.get());
    BeginNamedChild(inner);
    child->WriteNamedProperties(inner);
    EndNamedChild(inner);
}
