/* CImage: the picture drawn as the background of a part of the chart,
 * embedded by value in that part's interior and bound with the same owner
 * kind.  The file name, layout and transparency live in the engine's image
 * resources of the owner; the object itself keeps three flags: whether the
 * picture's pixels are saved with the control (IsEmbedded), whether the
 * picture gives its box a minimum size as the client asked
 * (HasMinimumSize), and whether the owning title shows (a hidden title's
 * picture claims no minimum size).
 *
 * While the control is marked safe, a script may not name a file for the
 * picture: the engine would read a picture of this machine that the page
 * could then take back through the chart's image output.  Pictures saved
 * with a state still load.
 *
 * A chart label (owner kind 7) keeps its picture in the label: the image
 * then reaches it through COrvImageLabel, which the label implements (a
 * label that does not has an image without properties).  Its
 * destructor touches neither the chart nor a text item (the control
 * destroys the chart first). */
#ifndef ORV_OBJECTS_IMAGE_H
#define ORV_OBJECTS_IMAGE_H

#include "objects/dualmember.h"

/* What a chart label offers the image of its interior. */
class COrvImageLabel {
public:
    virtual std::wstring GetImageFileName() = 0;
    virtual void SetImageFileName(const std::wstring& name) = 0;
    virtual short GetImageLayout() = 0;
    virtual void SetImageLayout(short layout) = 0;
    virtual BOOL GetImageIsTransparent() = 0;
    virtual void SetImageIsTransparent(BOOL transparent) = 0;
    virtual void SetImageHasMinimumSize(BOOL minimum) = 0;
    /* The text item whose TEXT_IMAGE holds the label's picture, or null. */
    virtual Orv3dTextItem* GetImageTextItem() = 0;

protected:
    ~COrvImageLabel() = default;
};

class CImage : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CImage() = default;
    const IID* GetDispatchIID() const override { return &IID_IImage_Dual; }
    std::wstring GetElementName() override { return L"Image"; }

    /* The file name of the picture (empty when none). */
    std::wstring GetFileName();
    /* A new name; the engine reads the file when it next needs the picture.
     * Refused with tqErrorInvalidValue (4) while the control is marked safe
     * (unless the name is empty or names no file of this machine) and for
     * a name the system code page cannot hold. */
    void SetFileName(const std::wstring& name);
    std::wstring GetFileNameString() { return GetFileName(); }
    short GetLayout();
    /* An ImageLayoutConstants value (1 to 7), else tqErrorInvalidEnum (3). */
    void SetLayout(long layout);
    BOOL GetIsTransparent();
    void SetIsTransparent(BOOL transparent);
    BOOL GetIsEmbedded() { return m_isEmbedded; }
    /* Only the flag changes (and the control hears of it). */
    void SetIsEmbedded(BOOL embedded);
    BOOL GetHasMinimumSize() { return m_hasMinimumSize; }
    /* The flag; a title's engine resource gets it while the title shows. */
    void SetHasMinimumSize(BOOL minimum);
    /* Called by the owning title when it is shown or hidden. */
    void SetOwnerShowing(BOOL showing);
    BOOL GetOwnerShowing() const { return m_ownerShowing; }

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    int MapOwnerKind(int ownerKind) override;
    WORD LookupResourceId(int property, int row, int column) override;

    class XImage : public COrvDualPart<IImage_Dual> {
        ORV_DUAL_OWNER(XImage, IImage_Dual, CImage)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(FileName, BSTR)
        ORV_DUAL_DECLARE_PROPERTY(Layout, ImageLayoutConstants)
        ORV_DUAL_DECLARE_PROPERTY(IsEmbedded, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(HasMinimumSize, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsTransparent, VARIANT_BOOL)
    };

private:
    bool IsLabel() const { return m_ownerKind == ORV_OWNER_LABEL; }
    bool IsTitle() const { return m_ownerKind == ORV_OWNER_HEADER || m_ownerKind == ORV_OWNER_FOOTER; }
    /* The owning chart label: null, or raising tqErrorNoSuchProperty (5),
     * when there is none. */
    COrvImageLabel* FindLabel();
    COrvImageLabel& Label();
    /* A chart label's image whose label offers no picture: it has nothing
     * to save, compare or name. */
    bool IsInert();
    WORD Resource(int property);
    /* The image resource id and text item the driver's image services take. */
    WORD ImageId();
    Orv3dTextItem* ImageItem();
    /* The name into the engine; `fromState` marks a name read from a saved
     * state, which is dropped instead of raising where a script's would be
     * refused. */
    void StoreFileName(const std::wstring& name, bool fromState);
    bool RefusesFileName(const std::wstring& name);
    void LoadImageValues(CPropExchange* px);

    BOOL m_isEmbedded = FALSE;
    BOOL m_ownerShowing = TRUE;
    BOOL m_hasMinimumSize = FALSE;

    ORV_OBJECT_PARTS(XImage)
};

#endif
