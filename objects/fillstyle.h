/* CFillStyle: the fill colour of a contour band, read from and written to
 * the record of the contour style that holds it (COrvStyleParent).  Without
 * a record a read gives 0xFFFFFF and a write changes nothing. */
#ifndef ORV_OBJECTS_FILLSTYLE_H
#define ORV_OBJECTS_FILLSTYLE_H

#include "objects/dualmember.h"
#include "objects/styleparent.h"

class CFillStyle : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CFillStyle() = default;
    const IID* GetDispatchIID() const override { return &IID_IFillStyle_Dual; }

    long GetColor();
    /* Translated as a line colour; a colour that cannot be translated is
     * refused with tqErrorOutOfRange (2). */
    void SetColor(long color);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"FillStyle"; }

    class XFillStyle : public COrvDualPart<IFillStyle_Dual> {
        ORV_DUAL_OWNER(XFillStyle, IFillStyle_Dual, CFillStyle)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Color, OLE_COLOR)
        ORV_DUAL_DECLARE_PROPERTY(_Color, OLE_COLOR)
    };

private:
    COrvStyleParent* Parent();

    ORV_OBJECT_PARTS(XFillStyle)
};

#endif
