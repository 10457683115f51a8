/*
 * Holds a row and column pair whose owner kind decides what a client may write. PutRow and
 * PutColumn apply those rules, then hand over to StoreRow and StoreColumn, which keep the value
 * and tell a chart label. Loading calls the store methods directly, so it also works under a data
 * colour, where a client's write is refused. Series and Point are second names for Column and Row.
 */
#include "objects/dataindex.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"

void CDataIndex::PutRow(long value)
{
    if (m_ownerKind == ORV_OWNER_DATA_INDEX)
        ThrowError(tqErrorReadOnly);
    /* A chart label's rows count from 1 (0 stands for every row); its
     * text item has no row below that. */
    if (m_ownerKind == ORV_OWNER_LABEL && value < 0)
        ThrowError(tqErrorOutOfRange);
    StoreRow(value);
}

void CDataIndex::PutColumn(long value)
{
    if (m_ownerKind == ORV_OWNER_DATA_INDEX)
        ThrowError(tqErrorReadOnly);
    if (m_ownerKind == ORV_OWNER_LABEL && value < 0)
        ThrowError(tqErrorOutOfRange);
    StoreColumn(value);
}

void CDataIndex::StoreRow(long value)
{
    // The value is stored before the label hears of it, so a handler that calls GetRow sees the
    // new row.
    m_row = value;
    if (m_ownerKind == ORV_OWNER_LABEL) {
        if (auto* label = dynamic_cast<COrvDataIndexListener*>(m_parent))
            label->OnAttachDataIndexRowChanged();
    }
}

void CDataIndex::StoreColumn(long value)
{
    m_column = value;
    if (m_ownerKind == ORV_OWNER_LABEL) {
        if (auto* label = dynamic_cast<COrvDataIndexListener*>(m_parent))
            label->OnAttachDataIndexColumnChanged();
    }
}

void CDataIndex::PropExchange(CPropExchange* px)
{
    long row = m_row, column = m_column;
    // The default is 1 here whatever the owner, unlike FreshValue, which serves IsDefault and the
    // named form.
    PX_Long(px, L"Row", row, 1);
    PX_Long(px, L"Column", column, 1);
    if (px->IsLoading()) {
        StoreRow(row);
        StoreColumn(column);
    }
}

// An index of row 1, column 1 therefore counts as default under a chart label but not under a data
// colour.
long CDataIndex::FreshValue() const { return m_ownerKind == ORV_OWNER_LABEL ? 1 : 0; }

void CDataIndex::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteNamedLong(tree, L"Row", m_row, FreshValue());
    WriteNamedLong(tree, L"Column", m_column, FreshValue());
}

ORV_OBJECT_INTERFACE_MAP(CDataIndex, IID_IDataIndex_Dual, DIID_IDataIndex)

#define INDEX_IID IID_IDataIndex_Dual
ORV_DUAL_PARENT_GET(CDataIndex::XDataIndex, INDEX_IID)
ORV_DUAL_VALUE_PROPERTY(CDataIndex::XDataIndex, INDEX_IID, Row, long, long, GetRow, PutRow)
ORV_DUAL_VALUE_PROPERTY(CDataIndex::XDataIndex, INDEX_IID, Column, long, long, GetColumn, PutColumn)
ORV_DUAL_VALUE_PROPERTY(CDataIndex::XDataIndex, INDEX_IID, Series, long, long, GetColumn, PutColumn)
ORV_DUAL_VALUE_PROPERTY(CDataIndex::XDataIndex, INDEX_IID, Point, long, long, GetRow, PutRow)
