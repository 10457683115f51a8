/* The image family: file 476 with its browse button 477, layout 479,
 * IsEmbedded 480, reset 481, HasMinimumSize 495 and IsTransparent 490.  The
 * image is reached through its dispatch interface.  Only a title's or a
 * chart label's image can keep a minimum size. */
#include "control/orvcmdtarget.h"
#include "pages/filedialog.h"
#include "pages/family_util.h"
#include "pages/orvproppage.h"

using namespace orv_family;

namespace {

const int kImageControls[] = {475, 476, 477, 478, 479, 480, 481, 495, 490};
const int kImageLayoutEnum = 80;

bool MinimumSizeApplies(int ownerKind)
{
    return ownerKind == ORV_OWNER_HEADER || ownerKind == ORV_OWNER_FOOTER || ownerKind == ORV_OWNER_LABEL;
}

// Leaves *value untouched when it returns false, so the caller's own default stands.
bool ReadBool(IDispatch* image, const wchar_t* name, bool* value)
{
    VARIANT v;
    if (!GetDispProperty(image, name, &v))
        return false;
    // The conversion is done in place, so the one VariantClear below covers v whether or not it
    // worked.
    bool ok = SUCCEEDED(VariantChangeType(&v, &v, 0, VT_BOOL));
    if (ok)
        *value = V_BOOL(&v) != VARIANT_FALSE;
    VariantClear(&v);
    return ok;
}

void PutBool(IDispatch* image, const wchar_t* name, bool value)
{
    VARIANT v;
    // A VT_BOOL variant owns no memory, so unlike PutText nothing has to be cleared afterwards.
    V_VT(&v) = VT_BOOL;
    V_BOOL(&v) = value ? VARIANT_TRUE : VARIANT_FALSE;
    PutDispProperty(image, name, v);
}

// Owns the BSTR it makes: PutDispProperty works on a shallow copy and frees nothing of it, so the
// string is released here both on success and when the put throws.
void PutText(IDispatch* image, const wchar_t* name, const std::wstring& text)
{
    VARIANT v;
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = SysAllocStringLen(text.c_str(), (UINT)text.size());
    // A null BSTR reads as an empty string, and an empty FileName is what OnImageReset writes;
    // without this test, running out of memory would look like a reset.
    if (!V_BSTR(&v))
        throw std::bad_alloc();
    try {
        PutDispProperty(image, name, v);
    } catch (...) {
        VariantClear(&v);
        throw;
    }
    VariantClear(&v);
}

/* The file-open dialog of the browse button, run as a page dialog. */
class ImageFileDialog : public COrvPageDialog {
public:
    INT_PTR DoModal(HWND owner) override
    {
        OrvFileChoice choice;
        if (!OrvRunFileDialog(owner, false, L"*.bmp",
                              L"Bitmap Files (*.bmp) |*.bmp| Metafile Files (*.wmf) |*.wmf| Enhanced Metafile "
                              L"Files (*.emf) |*.emf| All Files (*.*) |*.*||",
                              &choice))
            return IDCANCEL;
        // Set only on the OK path; OnImageBrowse reads it only after IDOK.
        path = choice.path;
        return IDOK;
    }
    std::wstring path;
};

}  // namespace

void COrvOlePropertyPage::ShowImage(bool show)
{
    bool editable = IsEditable() && m_image;
    if (show && editable) {
        // The combo must have its entries before LoadImage selects one of them.
        InitEnumCombo(GetSafeHwnd(), OrvEnumTable(kImageLayoutEnum), 479, true);
        LoadImage(false);
    }
    ShowEnableControls(kImageControls, 9, show, editable);
    // Has to follow ShowEnableControls, which enables 495 along with the rest. For a label's image
    // the check stays enabled; for an owner outside the three kinds it is shown but disabled.
    if (show && editable && !MinimumSizeApplies(m_imageOwnerKind))
        EnableControl(GetSafeHwnd(), 495, false);
}

// The handlers call this with true after each write, so the controls show what the image now
// reports, not what was typed, and the page is marked changed.
void COrvOlePropertyPage::LoadImage(bool markChanged)
{
    if (!IsEditable() || !m_image)
        return;
    HWND dialog = GetSafeHwnd();
    VARIANT v;
    // GetDispProperty initialises v even when it fails, so the VariantClear after each read is
    // valid on every path and v can be used again.
    if (GetDispProperty(m_image, L"Layout", &v) && SUCCEEDED(VariantChangeType(&v, &v, 0, VT_I4)))
        SelectEnumValue(dialog, 479, kImageLayoutEnum, V_I4(&v));
    VariantClear(&v);
    if (GetDispProperty(m_image, L"FileName", &v) && SUCCEEDED(VariantChangeType(&v, &v, 0, VT_BSTR)))
        SetControlText(dialog, 476, V_BSTR(&v) ? V_BSTR(&v) : L"");
    VariantClear(&v);
    const struct { const wchar_t* name; int id; } checks[] = {
        {L"IsEmbedded", 480}, {L"HasMinimumSize", 495}, {L"IsTransparent", 490}};
    for (const auto& c : checks) {
        bool on = false;
        // A property that cannot be read leaves its check as it was.
        if (ReadBool(m_image, c.name, &on))
            SetCheck(dialog, c.id, on);
    }
    if (markChanged)
        SetChanged();
}

void COrvOlePropertyPage::ClearImage()
{
    HWND dialog = GetSafeHwnd();
    SetControlText(dialog, 476, L"");
    // An index of -1 removes the combo's selection.
    SendDlgItemMessageW(dialog, 479, CB_SETCURSEL, (WPARAM)-1, 0);
    for (int id : {480, 495, 490})
        SetCheck(dialog, id, false);
}

void COrvOlePropertyPage::OnImageFileKillFocus()
{
    std::wstring text;
    if (!m_image || !GetEditString(476, &text))
        return;
    PutText(m_image, L"FileName", text);
    LoadImage(true);
}

void COrvOlePropertyPage::OnImageBrowse()
{
    if (!m_image)
        return;
    ImageFileDialog dialog;
    if (DoModalDialog(&dialog) != IDOK)
        return;
    PutText(m_image, L"FileName", dialog.path);
    LoadImage(true);
}

void COrvOlePropertyPage::OnImageEmbedded()
{
    if (!m_image)
        return;
    PutBool(m_image, L"IsEmbedded", IsChecked(GetSafeHwnd(), 480));
    LoadImage(true);
}

void COrvOlePropertyPage::OnImageLayoutSelect()
{
    int layout;
    // layout has no value until SelectedEnumValue returns true, so it is not read on any other
    // path.
    if (!m_image || !SelectedEnumValue(GetSafeHwnd(), 479, kImageLayoutEnum, &layout))
        return;
    VARIANT v;
    V_VT(&v) = VT_I4;
    V_I4(&v) = layout;
    PutDispProperty(m_image, L"Layout", v);
    LoadImage(true);
}

void COrvOlePropertyPage::OnImageReset()
{
    if (!m_image)
        return;
    // Only the file name is written; the reload then picks up whatever layout and flags the image
    // reports.
    PutText(m_image, L"FileName", L"");
    LoadImage(true);
}

void COrvOlePropertyPage::OnImageMinimumSize()
{
    if (!m_image)
        return;
    PutBool(m_image, L"HasMinimumSize", IsChecked(GetSafeHwnd(), 495));
    LoadImage(true);
}

void COrvOlePropertyPage::OnImageTransparent()
{
    if (!m_image)
        return;
    PutBool(m_image, L"IsTransparent", IsChecked(GetSafeHwnd(), 490));
    LoadImage(true);
}
