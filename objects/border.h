/* CBorder: the frame around a rectangular part of the chart (the whole
 * chart, a title, the legend, the chart area), embedded by value in its
 * owner and bound with the owner's kind.  Its style and width live in the
 * engine resources of that owner; a border whose owner has no resources
 * raises tqErrorNoSuchProperty (5) for both.  Its destructor touches
 * neither the chart nor a text item (the control destroys the chart
 * first). */
#ifndef ORV_OBJECTS_BORDER_H
#define ORV_OBJECTS_BORDER_H

#include "objects/dualmember.h"

/* What a chart label offers its border (owner kind 7): the label keeps the
 * values and pushes them into its text item. */
class COrvBorderOwner {
public:
    virtual short GetBorderType() = 0;
    virtual void SetBorderType(short type) = 0;
    virtual long GetBorderWidth() = 0;
    virtual void SetBorderWidth(long width) = 0;

protected:
    ~COrvBorderOwner() = default;
};

class CBorder : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CBorder() = default;
    const IID* GetDispatchIID() const override { return &IID_IBorder_Dual; }
    std::wstring GetElementName() override { return L"Border"; }

    short GetType();
    /* A BorderTypeConstants value (0 to 9), else tqErrorInvalidEnum (3). */
    void SetType(long type);
    long GetWidth();
    /* The engine keeps the width within 0..20. */
    void SetWidth(long width);

    /* The width a fresh chart has for this owner: 0 for the whole chart,
     * 2 for every other part. */
    long DefaultWidth() const;

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    int MapOwnerKind(int ownerKind) override;
    WORD LookupResourceId(int property, int row, int column) override;

    class XBorder : public COrvDualPart<IBorder_Dual> {
        ORV_DUAL_OWNER(XBorder, IBorder_Dual, CBorder)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Type, BorderTypeConstants)
        ORV_DUAL_DECLARE_PROPERTY(_Type, BorderTypeConstants)
        ORV_DUAL_DECLARE_PROPERTY(Width, long)
    };

private:
    /* The owning chart label (owner kind 7), or null. */
    COrvBorderOwner* Label();
    /* The resource of a property (tqErrorNotConnected when detached). */
    WORD Resource(int property);

    ORV_OBJECT_PARTS(XBorder)
};

#endif
