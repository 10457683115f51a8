/* CContourStyle: how one contour band is drawn, an item of the contour
 * style collection: its contour line (LineStyle) and its zone fill
 * (FillStyle), both bound with owner index 14 over the engine's record at
 * the style's band index.  A style removed from its collection is detached:
 * its members raise tqErrorNotConnected (12). */
#ifndef ORV_OBJECTS_CONTOURSTYLE_H
#define ORV_OBJECTS_CONTOURSTYLE_H

#include "engine/cstyle.h"
#include "objects/dualmember.h"
#include "objects/fillstyle.h"
#include "objects/linestyle.h"
#include "objects/styleparent.h"

/* The built-in record of band `band` (spectrum fill, black solid line of
 * width 1); a band outside the built-in table has fill colour -1. */
OrvCStyle OrvDefaultContourStyle(long band);

class CContourStyle : public COrvCmdTarget, public COrvStyleParent {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CContourStyle()
    {
        m_line.SetLifetimeOwner(this);
        m_fill.SetLifetimeOwner(this);
    }
    const IID* GetDispatchIID() const override { return &IID_IContourStyle_Dual; }

    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    CLineStyle& Line() { return m_line; }
    CFillStyle& Fill() { return m_fill; }
    IDispatch* GetLineStyle() { return m_line.GetIDispatch(true); }
    IDispatch* GetFillStyle() { return m_fill.GetIDispatch(true); }

    long GetBandIndex() const { return m_band; }
    void SetBandIndex(long band) { m_band = band; }

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"ContourStyle"; }

    bool ReadLineRecord(int index, OrvLineRecord* record) override;
    void WriteLineRecord(int index, const OrvLineRecord& record) override;
    bool DefaultLineRecord(int index, OrvLineRecord* record) override;
    bool ReadFillColor(long* color) override;
    void WriteFillColor(long color) override;
    bool DefaultFillColor(long* color) override;

    class XContourStyle : public COrvDualPart<IContourStyle_Dual> {
        ORV_DUAL_OWNER(XContourStyle, IContourStyle_Dual, CContourStyle)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(LineStyle, ILineStyle_Dual*)
        ORV_DUAL_DECLARE_GET(FillStyle, IFillStyle_Dual*)
    };

private:
    /* A copy of the engine's record for the band; false outside the list. */
    bool ReadRecord(OrvCStyle* record);
    void WriteRecord(const OrvCStyle& record);

    long m_band = -1;
    CLineStyle m_line;
    CFillStyle m_fill;

    ORV_OBJECT_PARTS(XContourStyle)
};

#endif
