/* CLineStyle: a line's pattern, colour and width, read from and written to
 * the record of the parent (COrvStyleParent) that the owner index selects.
 * Without a record a read gives pattern 1, colour 0xFFFFFF and width 1, and
 * a write changes nothing once its value has passed its check. */
#ifndef ORV_OBJECTS_LINESTYLE_H
#define ORV_OBJECTS_LINESTYLE_H

#include "objects/dualmember.h"
#include "objects/styleparent.h"

class CLineStyle : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CLineStyle() = default;
    const IID* GetDispatchIID() const override { return &IID_ILineStyle_Dual; }

    short GetPattern();
    /* A LinePatternConstants value, else tqErrorInvalidEnum (3). */
    void SetPattern(long pattern);
    long GetColor();
    /* Translated (a system colour becomes its RGB value now, -1 stays -1);
     * a colour that cannot be translated is refused with tqErrorOutOfRange
     * (2). */
    void SetColor(long color);
    long GetWidth();
    /* Grid and series lines clamp the width to 0..100; contour lines store
     * it as given. */
    void SetWidth(long width);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"LineStyle"; }

    class XLineStyle : public COrvDualPart<ILineStyle_Dual> {
        ORV_DUAL_OWNER(XLineStyle, ILineStyle_Dual, CLineStyle)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Pattern, LinePatternConstants)
        ORV_DUAL_DECLARE_PROPERTY(Color, OLE_COLOR)
        ORV_DUAL_DECLARE_PROPERTY(Width, long)
    };

private:
    /* The current record (the fallback when there is none); false when
     * there is none. */
    bool Read(OrvLineRecord* record);
    /* The record as it is, changed by `change`, written back; nothing when
     * there is no record. */
    template <class Change>
    void Update(Change&& change);
    /* The parent's interface; tqErrorNotConnected (12) for a detached
     * object; null when the parent serves no line records. */
    COrvStyleParent* Parent();
    /* The default record for this owner; false when every value counts as
     * default. */
    bool Default(OrvLineRecord* record);

    ORV_OBJECT_PARTS(XLineStyle)
};

#endif
