/* CDataColor: one colour at one data index of a bar chart, an item of the
 * bar's colour collection (owner kind 16).  The colour lives in the
 * engine's list of cell colours, record (row - 1, column - 1); the object
 * also keeps the colour last written.  Reading Color gives the colour the
 * cell really has (a later record covering the cell wins).  Its index is
 * read-only to clients.  Once removed, or once the control is gone, the
 * object is detached: it keeps its values and a Color write raises
 * tqErrorNotConnected (12). */
#ifndef ORV_OBJECTS_DATACOLOR_H
#define ORV_OBJECTS_DATACOLOR_H

#include "objects/dataindex.h"

class CDataColor : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CDataColor() { m_index.SetLifetimeOwner(this); }
    const IID* GetDispatchIID() const override { return &IID_IDataColor_Dual; }

    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    long GetRow() const { return m_index.GetRow(); }
    long GetColumn() const { return m_index.GetColumn(); }
    /* The program's store of the index (no engine write). */
    void SetIndex(long row, long column);
    /* The colour last written (-1 when the record was removed). */
    long GetStoredColor() const { return m_color; }
    /* The engine's colour of the cell; the stored colour when detached. */
    long GetColor();
    /* -1 removes the cell's record; any other value is translated (a system
     * colour becomes its RGB value; one that cannot be translated raises
     * tqErrorOutOfRange, 2), stored and set in the engine. */
    void SetColor(long color);
    /* Removes the cell's record from the engine (nothing when detached). */
    void ClearEngineRecord();

    /* The index, then "Color"; a loaded index below 0 fails with
     * tqErrorOutOfRange (2). */
    void PropExchange(CPropExchange* px) override;
    std::wstring GetElementName() override { return L"DataColor"; }

    CDataIndex& DataIndex() { return m_index; }

    class XDataColor : public COrvDualPart<IDataColor_Dual> {
        ORV_DUAL_OWNER(XDataColor, IDataColor_Dual, CDataColor)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Color, OLE_COLOR)
        ORV_DUAL_DECLARE_PROPERTY(_Color, OLE_COLOR)
        ORV_DUAL_DECLARE_GET(DataIndex, IDataIndex_Dual*)
    };

private:
    IDispatch* GetDataIndex() { return m_index.GetIDispatch(true); }

    long m_color = 0xFFFFFF;
    CDataIndex m_index;

    ORV_OBJECT_PARTS(XDataColor)
};

/* A stored 1-based index as the engine's 0-based one: 0 gives -1 (every
 * row or column); anything below 0 gives -2, which the engine refuses. */
int OrvCellIndex(long index);

#endif
