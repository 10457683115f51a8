/* Positions and sizes that the engine's layout computes unless a client
 * fixes them.
 *
 * CDerivedLong: one such pixel value, a pair of engine resources (the value
 * and its use-default flag).  Writing the value fixes it (the engine clears
 * the flag); writing IsDefault TRUE lets the layout compute it again.  It
 * is bound by its location with the location's owner kind and an owner
 * index (left, top, width, height).  A title's or the legend's width and
 * height are always computed: they can only be read, and their IsDefault
 * raises tqErrorNoSuchProperty (5), as does every property of a value bound
 * to an owner or index without resources.
 *
 * CLocation: the rectangle of a title, the legend or the chart area, four
 * derived longs embedded by value.  Neither class keeps a value of its
 * own; their destructors touch neither the chart nor a text item. */
#ifndef ORV_OBJECTS_LOCATION_H
#define ORV_OBJECTS_LOCATION_H

#include "objects/dualmember.h"

class CDerivedLong : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CDerivedLong() = default;
    const IID* GetDispatchIID() const override { return &IID_IDerivedLong_Dual; }
    std::wstring GetElementName() override { return L"DerivedLong"; }

    long GetValue();
    void SetValue(long value);
    BOOL GetIsDefault();
    void SetIsDefault(BOOL computed);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override { return GetIsDefault(); }
    void WriteNamedProperties(COrvWriterContext& tree) override;
    int MapOwnerKind(int ownerKind) override;
    int MapIndex(int ownerIndex) override;
    WORD LookupResourceId(int property, int row, int column) override;

    class XDerivedLong : public COrvDualPart<IDerivedLong_Dual> {
        ORV_DUAL_OWNER(XDerivedLong, IDerivedLong_Dual, CDerivedLong)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Value, long)
        ORV_DUAL_DECLARE_PROPERTY(_Value, long)
        ORV_DUAL_DECLARE_PROPERTY(IsDefault, VARIANT_BOOL)
    };

private:
    /* The resource of a property, or ORV_NO_RESOURCE (no error). */
    WORD Resource(int property);
    /* The value is the layout's (it has a use-default flag, and it is set). */
    bool IsComputed();

    ORV_OBJECT_PARTS(XDerivedLong)
};

class CLocation : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CLocation();
    const IID* GetDispatchIID() const override { return &IID_ILocation_Dual; }
    std::wstring GetElementName() override { return L"Location"; }

    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;
    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;

    CDerivedLong& Left() { return m_left; }
    CDerivedLong& Top() { return m_top; }
    CDerivedLong& Width() { return m_width; }
    CDerivedLong& Height() { return m_height; }
    IDispatch* GetLeft() { return m_left.GetIDispatch(true); }
    IDispatch* GetTop() { return m_top.GetIDispatch(true); }
    IDispatch* GetWidth() { return m_width.GetIDispatch(true); }
    IDispatch* GetHeight() { return m_height.GetIDispatch(true); }

    class XLocation : public COrvDualPart<ILocation_Dual> {
        ORV_DUAL_OWNER(XLocation, ILocation_Dual, CLocation)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Left, IDerivedLong_Dual*)
        ORV_DUAL_DECLARE_GET(Top, IDerivedLong_Dual*)
        ORV_DUAL_DECLARE_GET(Width, IDerivedLong_Dual*)
        ORV_DUAL_DECLARE_GET(Height, IDerivedLong_Dual*)
    };

private:
    /* Whether the size is the client's to fix (the chart area's). */
    bool SizeIsFixable() const;

    CDerivedLong m_left;
    CDerivedLong m_top;
    CDerivedLong m_width;
    CDerivedLong m_height;

    ORV_OBJECT_PARTS(XLocation)
};

#endif
