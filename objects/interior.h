/* CInterior: the background and foreground colours of a rectangular part
 * of the chart, and its background picture (Image), embedded by value in
 * its owner and bound with the owner's kind, which the picture shares.
 * Both colours live in the engine resources of that owner (the plot cube
 * has a background only and no picture); a colour the owner does not have
 * raises tqErrorNoSuchProperty (5).  Its destructor touches neither the
 * chart nor a text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_INTERIOR_H
#define ORV_OBJECTS_INTERIOR_H

#include "objects/dualmember.h"
#include "objects/image.h"

/* What a chart label offers its interior (owner kind 7): the label keeps
 * the colours (already translated) and pushes them into its text item. */
class COrvInteriorOwner {
public:
    virtual long GetBackgroundColor() = 0;
    virtual void SetBackgroundColor(long color) = 0;
    virtual long GetForegroundColor() = 0;
    virtual void SetForegroundColor(long color) = 0;

protected:
    ~COrvInteriorOwner() = default;
};

class CInterior : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CInterior() { m_image.SetLifetimeOwner(this); }
    const IID* GetDispatchIID() const override { return &IID_IInterior_Dual; }
    std::wstring GetElementName() override { return L"Interior"; }
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    CImage& Image() { return m_image; }
    IDispatch* GetImage() { return m_image.GetIDispatch(true); }

    long GetBackgroundColor();
    /* Translated first (a system colour becomes its RGB value now, -1
     * stays -1); a value the system cannot translate is stored as given. */
    void SetBackgroundColor(long color);
    long GetForegroundColor();
    void SetForegroundColor(long color);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    int MapOwnerKind(int ownerKind) override;
    WORD LookupResourceId(int property, int row, int column) override;

    class XInterior : public COrvDualPart<IInterior_Dual> {
        ORV_DUAL_OWNER(XInterior, IInterior_Dual, CInterior)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(BackgroundColor, OLE_COLOR)
        ORV_DUAL_DECLARE_PROPERTY(ForegroundColor, OLE_COLOR)
        ORV_DUAL_DECLARE_GET(Image, IImage_Dual*)
    };

private:
    long GetColor(int property);
    void SetColor(int property, long color);
    /* The colours a fresh chart has: white on black for the whole chart,
     * the default colour -1 for every other part. */
    long DefaultBackground() const;
    long DefaultForeground() const;
    bool HasForeground() const { return m_ownerKind != ORV_OWNER_PLOT_CUBE; }
    /* The owning chart label (owner kind 7), or null. */
    COrvInteriorOwner* Label();
    bool HasImage() const { return m_ownerKind != ORV_OWNER_PLOT_CUBE; }

    CImage m_image;

    ORV_OBJECT_PARTS(XInterior)
};

#endif
