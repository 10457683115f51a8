#include "objects/image.h"

#include <cwctype>

#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "driver/image.h"
#include "objects/imagestate.h"
#include "objects/levelfiles.h"
#include "objects/textlines.h"

namespace {

enum { kFileName = 0, kLayout = 1, kTransparent = 2 };

/* Rows in this order of owner kinds. */
const int kOwnerKinds[] = { ORV_OWNER_CHART, ORV_OWNER_GRAPH, ORV_OWNER_HEADER, ORV_OWNER_FOOTER, ORV_OWNER_LEGEND };

const WORD kIds[] = {
    IMAGE,             GRAPH_IMAGE,             HEADER_IMAGE,             FOOTER_IMAGE,             LEGEND_IMAGE,
    IMAGE_LAYOUT,      GRAPH_IMAGE_LAYOUT,      HEADER_IMAGE_LAYOUT,      FOOTER_IMAGE_LAYOUT,      LEGEND_IMAGE_LAYOUT,
    IMAGE_TRANSPARENT, GRAPH_IMAGE_TRANSPARENT, HEADER_IMAGE_TRANSPARENT, FOOTER_IMAGE_TRANSPARENT, LEGEND_IMAGE_TRANSPARENT,
};

const OrvResourceTable kTable = { kIds, 3, 5, 0 };

const short kDefaultLayout = 1;

/* Names that name no file of this machine: the engine opens none of them. */
bool IsWebAddress(const std::wstring& name)
{
    std::wstring head;
    for (wchar_t c : name.substr(0, 8))
        head += (wchar_t)std::towlower(c);
    return head.compare(0, 5, L"http:") == 0 || head.compare(0, 6, L"https:") == 0;
}

}  // namespace

int CImage::MapOwnerKind(int ownerKind) { return OrvMapKey(kOwnerKinds, 5, ownerKind); }

WORD CImage::LookupResourceId(int property, int row, int column)
{
    return OrvLookupResource(kTable, property, row, column);
}

WORD CImage::Resource(int property)
{
    /* An image that left its owner (a removed chart label's) reaches
     * nothing. */
    if (!m_control)
        OrvThrowControlError(tqErrorNotConnected);
    return GetResourceId(property, m_ownerKind, m_ownerIndex, TRUE);
}

COrvImageLabel* CImage::FindLabel()
{
    /* The image lives in the label's interior. */
    auto* interior = dynamic_cast<COrvCmdTarget*>(m_parent);
    return interior ? dynamic_cast<COrvImageLabel*>(interior->GetParentTarget()) : nullptr;
}

COrvImageLabel& CImage::Label()
{
    COrvImageLabel* label = FindLabel();
    if (!label) {
        if (!m_control)
            OrvThrowControlError(tqErrorNotConnected);
        ThrowError(tqErrorNoSuchProperty);
    }
    return *label;
}

bool CImage::IsInert() { return IsLabel() && !FindLabel(); }

WORD CImage::ImageId() { return IsLabel() ? (WORD)TEXT_IMAGE : Resource(kFileName); }

Orv3dTextItem* CImage::ImageItem() { return IsLabel() ? Label().GetImageTextItem() : nullptr; }

/* ---- properties ---- */

std::wstring CImage::GetFileName()
{
    if (IsLabel())
        return Label().GetImageFileName();
    intptr_t name = 0;
    GetValue(Resource(kFileName), &name);
    return name ? OrvWideText(reinterpret_cast<const char*>(name)) : std::wstring();
}

bool CImage::RefusesFileName(const std::wstring& name)
{
    return !name.empty() && !IsWebAddress(name) && OrvFilesRefused(this);
}

void CImage::StoreFileName(const std::wstring& name, bool fromState)
{
    if (RefusesFileName(name)) {
        if (fromState)
            return;
        ThrowError(tqErrorInvalidValue);
    }
    std::string narrow = OrvAnsiFileName(name);
    if (narrow.empty() && !name.empty()) {
        if (fromState)
            return;
        ThrowError(tqErrorInvalidValue);
    }
    if (IsLabel()) {
        Label().SetImageFileName(name);
        return;
    }
    SetValueLong(Resource(kFileName), (intptr_t)narrow.c_str());
}

void CImage::SetFileName(const std::wstring& name) { StoreFileName(name, false); }

short CImage::GetLayout()
{
    if (IsLabel())
        return Label().GetImageLayout();
    short layout = 0;
    GetShortValue(Resource(kLayout), &layout);
    return layout;
}

void CImage::SetLayout(long layout)
{
    CallControl(layout, ORV_ENUM_IMAGE_LAYOUT, TRUE);
    if (IsLabel()) {
        Label().SetImageLayout((short)layout);
        return;
    }
    SetValue(Resource(kLayout), (short)layout);
}

BOOL CImage::GetIsTransparent()
{
    if (IsLabel())
        return Label().GetImageIsTransparent();
    long transparent = 0;
    GetValue(Resource(kTransparent), &transparent);
    return transparent ? TRUE : FALSE;
}

void CImage::SetIsTransparent(BOOL transparent)
{
    if (IsLabel()) {
        Label().SetImageIsTransparent(transparent);
        return;
    }
    SetValueLong(Resource(kTransparent), transparent);
}

void CImage::SetIsEmbedded(BOOL embedded)
{
    m_isEmbedded = embedded;
    Changed(1);
}

void CImage::SetHasMinimumSize(BOOL minimum)
{
    m_hasMinimumSize = minimum;
    const BOOL claimed = minimum && m_ownerShowing ? 1 : 0;
    if (m_ownerKind == ORV_OWNER_HEADER)
        SetValueLong(HEADER_IMAGE_MINIMUM_SIZE, claimed);
    else if (m_ownerKind == ORV_OWNER_FOOTER)
        SetValueLong(FOOTER_IMAGE_MINIMUM_SIZE, claimed);
    else if (IsLabel())
        Label().SetImageHasMinimumSize(minimum);
}

void CImage::SetOwnerShowing(BOOL showing)
{
    showing = showing ? TRUE : FALSE;
    if (showing == m_ownerShowing)
        return;
    m_ownerShowing = showing;
    SetHasMinimumSize(m_hasMinimumSize);
}

/* ---- persistence ---- */

void CImage::PropExchange(CPropExchange* px)
{
    if (m_ownerKind == ORV_OWNER_PLOT_CUBE || IsInert())
        return;
    if (px->IsLoading()) {
        LoadImageValues(px);
        return;
    }
    BOOL embedded = GetIsEmbedded();
    short layout = GetLayout();
    PX_Bool(px, L"IsEmbedded", embedded, FALSE);
    PX_Short(px, L"Layout", layout, kDefaultLayout);
    if (embedded) {
        RequireChart();
        OrvSaveEmbeddedImage(px, get_loaded_image(m_graph, ImageItem(), ImageId()));
    }
    std::wstring name = GetFileName();
    PX_String(px, L"FileName", name, std::wstring());
    BOOL minimum = GetHasMinimumSize();
    PX_Bool(px, L"HasMinimumSize", minimum, FALSE);
    BOOL transparent = GetIsTransparent();
    PX_Bool(px, L"IsTransparent", transparent, FALSE);
}

void CImage::LoadImageValues(CPropExchange* px)
{
    RequireControl();
    const COrvVersion version = m_control->GetLoadedVersion();
    if (version < OrvVersions::V5_0_1 || GetGraphField()) {
        SetIsEmbedded(FALSE);
        SetLayout(kDefaultLayout);
        SetIsTransparent(FALSE);
        StoreFileName(std::wstring(), true);
    } else {
        BOOL embedded = FALSE;
        PX_Bool(px, L"IsEmbedded", embedded, FALSE);
        SetIsEmbedded(embedded ? TRUE : FALSE);
        short layout = kDefaultLayout;
        PX_Short(px, L"Layout", layout, kDefaultLayout);
        SetLayout(layout);
        OrvEmbeddedImage picture;
        const bool loaded = embedded && OrvLoadEmbeddedImage(px, picture);
        std::wstring name;
        PX_String(px, L"FileName", name, std::wstring());
        if (loaded) {
            /* The name first: a new name drops the picture the slot held,
             * and the installed picture keeps the file from being read. */
            RequireChart();
            Orv3dSetImageFile(m_graph, ImageItem(), ImageId(), OrvAnsiFileName(name).c_str());
            set_image_property(m_graph, ImageItem(), ImageId(), &picture.record);
            Changed(1);
        } else {
            StoreFileName(name, true);
        }
    }
    BOOL minimum = FALSE;
    if (!(version < OrvVersions::V5_255_0))
        PX_Bool(px, L"HasMinimumSize", minimum, FALSE);
    SetHasMinimumSize(minimum ? TRUE : FALSE);
    BOOL transparent = FALSE;
    if (!(version < OrvVersions::V7_0_3))
        PX_Bool(px, L"IsTransparent", transparent, FALSE);
    SetIsTransparent(transparent ? TRUE : FALSE);
}

BOOL CImage::IsDefault()
{
    if (IsInert())
        return !m_isEmbedded && !m_hasMinimumSize;
    if ((IsTitle() || IsLabel()) && m_hasMinimumSize)
        return FALSE;
    return !m_isEmbedded && !GetIsTransparent() && GetLayout() == kDefaultLayout && GetFileName().empty();
}

void CImage::WriteNamedProperties(COrvWriterContext& tree)
{
    if (IsInert())
        return;
    if (IsLabel() || IsTitle())
        WriteNamedBool(tree, L"HasMinimumSize", m_hasMinimumSize, FALSE);
    WriteEnumImageLayout(tree, L"Layout", GetLayout(), kDefaultLayout);
    WriteNamedBool(tree, L"IsEmbedded", m_isEmbedded, FALSE);
    std::wstring name = GetFileName();
    WriteNamedString(tree, L"FileName", name.c_str(), L"");
    WriteNamedBool(tree, L"IsTransparent", GetIsTransparent(), FALSE);
}

ORV_OBJECT_INTERFACE_MAP(CImage, IID_IImage_Dual, DIID_IImage)

ORV_DUAL_PARENT_GET(CImage::XImage, IID_IImage_Dual)
ORV_DUAL_STRING_PROPERTY(CImage::XImage, IID_IImage_Dual, FileName, GetFileName, SetFileName)
ORV_DUAL_VALUE_PROPERTY(CImage::XImage, IID_IImage_Dual, Layout, ImageLayoutConstants, long, GetLayout, SetLayout)
ORV_DUAL_BOOL_PROPERTY(CImage::XImage, IID_IImage_Dual, IsEmbedded, GetIsEmbedded, SetIsEmbedded)
ORV_DUAL_BOOL_PROPERTY(CImage::XImage, IID_IImage_Dual, HasMinimumSize, GetHasMinimumSize, SetHasMinimumSize)
ORV_DUAL_BOOL_PROPERTY(CImage::XImage, IID_IImage_Dual, IsTransparent, GetIsTransparent, SetIsTransparent)
