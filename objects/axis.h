/* CAxis: one of the three axes of the plot cube, embedded by value in the
 * axis collection, which binds them with owner kinds 9 (X), 10 (Y) and
 * 11 (Z) and names them.  Its plain properties are one engine resource per
 * axis; its sub-objects (the title, the range ends, the value labels, the
 * grid lines and the two cube fonts) are bound with the axis's owner kind.
 *
 * The annotation font and the title font are one pair for the whole chart:
 * AnnotationFont and TitleFont of every axis return the X axis's objects.
 * The Y and Z axes' own fonts read the same engine resources and serve only
 * the comparison with the defaults and the named form. */
#ifndef ORV_OBJECTS_AXIS_H
#define ORV_OBJECTS_AXIS_H

#include "objects/cubefont.h"
#include "objects/deriveddouble.h"
#include "objects/dualmember.h"
#include "objects/gridlines.h"
#include "objects/label.h"
#include "objects/valuelabels.h"

class CAxis : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CAxis();
    const IID* GetDispatchIID() const override { return &IID_IAxis_Dual; }
    std::wstring GetElementName() override { return L"Axis"; }

    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;
    int MapOwnerKind(int ownerKind) override;
    WORD LookupResourceId(int property, int row, int column) override;

    void GetNameString(std::wstring& name) const { name = m_name; }
    const std::wstring& Name() const { return m_name; }
    void SetName(const std::wstring& name) { m_name = name; }

    BOOL GetIsShowing();
    void SetIsShowing(BOOL showing);
    /* tqErrorInvalidEnum (3) outside 1 to 3. */
    short GetAnnotationMethod();
    void SetAnnotationMethod(long method);
    /* The Z axis only (tqErrorNoSuchProperty (5) on X and Y).  The write
     * keeps the control batched meanwhile and leaves its batching as it
     * was found. */
    double GetOrigin();
    void SetOrigin(double origin);
    /* tqErrorInvalidEnum (3) outside 0 to 3. */
    short GetAnnotationPosition();
    void SetAnnotationPosition(long position);
    /* The resources of AnnotationMethod and AnnotationPosition for this
     * axis, or ORV_NO_RESOURCE (no error). */
    WORD GetAnnotationMethodResourceId();
    WORD GetAnnotationPositionResourceId();

    /* The chart's shared fonts (the X axis's). */
    CCubeFont& AnnotationFont();
    CCubeFont& TitleFont();
    CCubeFont& OwnAnnotationFont() { return m_annotationFont; }
    CCubeFont& OwnTitleFont() { return m_titleFont; }
    CLabel& Title() { return m_title; }
    CDerivedDouble& Min() { return m_min; }
    CDerivedDouble& Max() { return m_max; }
    CValueLabelCollection& ValueLabels() { return m_valueLabels; }
    CGridLines& MajorGrid() { return m_grid; }

    IDispatch* GetAnnotationFont() { return AnnotationFont().GetIDispatch(true); }
    IDispatch* GetTitleFont() { return TitleFont().GetIDispatch(true); }
    IDispatch* GetMin() { return m_min.GetIDispatch(true); }
    IDispatch* GetMax() { return m_max.GetIDispatch(true); }
    IDispatch* GetMajorGrid() { return m_grid.GetIDispatch(true); }
    IDispatch* GetValueLabels() { return m_valueLabels.GetIDispatch(true); }
    IDispatch* GetTitle() { return m_title.GetIDispatch(true); }

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;

    class XAxis : public COrvDualPart<IAxis_Dual> {
        ORV_DUAL_OWNER(XAxis, IAxis_Dual, CAxis)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Name, BSTR)
        ORV_DUAL_DECLARE_PROPERTY(IsShowing, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(_IsShowing, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(AnnotationMethod, AnnotationMethodConstants)
        ORV_DUAL_DECLARE_PROPERTY(Origin, double)
        ORV_DUAL_DECLARE_GET(AnnotationFont, ICubeFont_Dual*)
        ORV_DUAL_DECLARE_GET(TitleFont, ICubeFont_Dual*)
        ORV_DUAL_DECLARE_GET(Min, IDerivedDouble_Dual*)
        ORV_DUAL_DECLARE_GET(Max, IDerivedDouble_Dual*)
        ORV_DUAL_DECLARE_GET(MajorGrid, IGridLines_Dual*)
        ORV_DUAL_DECLARE_GET(ValueLabels, IValueLabelCollection_Dual*)
        ORV_DUAL_DECLARE_GET(Title, ILabel_Dual*)
        ORV_DUAL_DECLARE_PROPERTY(AnnotationPosition, AnnotationPositionConstants)
    };

private:
    WORD Resource(int property) { return GetResourceId(property, m_ownerKind, -1, TRUE); }
    /* An enumerated property: read as a short; checked by the control
     * before it is written. */
    short GetEnum(int property);
    void SetEnum(int property, OrvEnumKind kind, long value);
    bool IsZAxis() const { return m_ownerKind == ORV_OWNER_Z_AXIS; }
    /* The X axis of the collection that holds this one (this one when it
     * is held by none). */
    CAxis& FirstAxis();

    CCubeFont m_annotationFont;
    CCubeFont m_titleFont;
    CLabel m_title;
    CDerivedDouble m_min;
    CDerivedDouble m_max;
    CValueLabelCollection m_valueLabels;
    CGridLines m_grid;
    std::wstring m_name;

    ORV_OBJECT_PARTS(XAxis)
};

#endif
