/* CDataIndex: a pair of 1-based indices, row and column (also read as point
 * and series), that names a data point.  It serves a data colour (owner
 * kind 16: clients cannot write it) and a chart label's attachment index
 * (owner kind 7: after a write the label hears of it).  It keeps its values
 * itself; the engine sees row - 1 and column - 1, so 0 stands for every row
 * or every column. */
#ifndef ORV_OBJECTS_DATAINDEX_H
#define ORV_OBJECTS_DATAINDEX_H

#include "objects/dualmember.h"

/* What a chart label hears of its attachment index. */
class COrvDataIndexListener {
public:
    virtual void OnAttachDataIndexRowChanged() = 0;
    virtual void OnAttachDataIndexColumnChanged() = 0;

protected:
    ~COrvDataIndexListener() = default;
};

class CDataIndex : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CDataIndex() = default;
    const IID* GetDispatchIID() const override { return &IID_IDataIndex_Dual; }

    long GetRow() const { return m_row; }
    long GetColumn() const { return m_column; }
    /* A client's write: tqErrorReadOnly (1) under a data colour; any value
     * is stored otherwise. */
    void PutRow(long value);
    void PutColumn(long value);
    /* The program's own store, without the refusal. */
    void StoreRow(long value);
    void StoreColumn(long value);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override { return m_row == FreshValue() && m_column == FreshValue(); }
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"DataIndex"; }

    class XDataIndex : public COrvDualPart<IDataIndex_Dual> {
        ORV_DUAL_OWNER(XDataIndex, IDataIndex_Dual, CDataIndex)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Row, long)
        ORV_DUAL_DECLARE_PROPERTY(Column, long)
        ORV_DUAL_DECLARE_PROPERTY(Series, long)
        ORV_DUAL_DECLARE_PROPERTY(Point, long)
    };

private:
    /* The value the defaults compare with: a new chart label is attached
     * to row 1, column 1; any other owner compares with 0, 0. */
    long FreshValue() const;

    long m_row = 1;
    long m_column = 1;

    ORV_OBJECT_PARTS(XDataIndex)
};

#endif
