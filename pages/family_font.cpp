/* The font family: the font string 239, the font dialog button 240 and the
 * sample 242 (always shown disabled: it is only looked at). */
#include "control/fontdialog.h"
#include "control/orvfont.h"
#include "pages/family_util.h"
#include "pages/orvproppage.h"

using namespace orv_family;

namespace {

// The count is passed by hand to ShowEnableControls, so a control added here also needs the 4 in
// ShowFont raised.
const int kFontControls[] = {238, 239, 240, 241};
const int kSampleControls[] = {242};

}  // namespace

// Returns null both without a font and when GetEngineFont throws, so a failing font reaches the
// sample as no font rather than as an exception.
HFONT COrvOlePropertyPage::FontSampleSource::SampleFont()
{
    if (!font)
        return nullptr;
    try {
        return font->GetEngineFont();
    } catch (...) {
        return nullptr;
    }
}

void COrvOlePropertyPage::ShowFont(bool show)
{
    bool editable = IsEditable() && m_font;
    if (show && editable) {
        LoadFont(false);
    } else {
        // Runs when the family is hidden and when the page is not editable, so the sample still
        // follows m_font where LoadFont would return at once.
        m_fontSampleSource.font = m_font;
        m_fontSample.SetFont(m_font ? &m_fontSampleSource : nullptr);
        m_fontSample.Invalidate();
    }
    ShowEnableControls(kFontControls, 4, show, editable);
    ShowEnableControls(kSampleControls, 1, show, false);
}

void COrvOlePropertyPage::LoadFont(bool markChanged)
{
    if (!IsEditable() || !m_font)
        return;
    SetControlText(GetSafeHwnd(), 239, Widen(m_font->FontString(TRUE).c_str()));
    m_fontSampleSource.font = m_font;
    m_fontSample.SetFont(&m_fontSampleSource);
    m_fontSample.Invalidate();
    if (markChanged)
        SetChanged();
}

void COrvOlePropertyPage::ClearFont()
{
    SetControlText(GetSafeHwnd(), 239, L"");
    m_fontSample.SetFont(nullptr);
    m_fontSample.Invalidate();
}

// Returns true only after OK, once the font has been changed; reloading the controls and marking
// the page is left to the caller, as OnFontButton does.
bool COrvOlePropertyPage::ChooseFontFor(COrvFont* font, unsigned options)
{
    if (!font)
        return false;
    LOGFONTW initial = {};
    HFONT current = font->GetEngineFont();
    // GetObjectW returns the number of bytes stored; anything but a whole LOGFONTW starts the
    // dialog without an initial font.
    bool known = current && GetObjectW(current, sizeof initial, &initial) == (int)sizeof initial;
    HWND owner = GetSafeHwnd() ? GetParent(GetSafeHwnd()) : nullptr;
    COrvFontChooserDialog dialog(known ? &initial : nullptr, CF_SCREENFONTS | CF_EFFECTS,
                                 owner ? owner : GetSafeHwnd(), options);
    int focus = GetFocusControlId();
    m_modalDepth++;
    int result = dialog.DoModal();
    // Focus goes back while m_modalDepth is still raised, so notifications caused by the focus
    // change arrive at the raised depth.
    RestoreFocus(focus);
    m_modalDepth--;
    if (result != IDOK)
        return false;
    font->SetFromLogFont(dialog.m_logFont);
    return true;
}

void COrvOlePropertyPage::OnFontButton()
{
    if (!m_font || !ChooseFontFor(m_font, COrvFontChooserDialog::kNoColor))
        return;
    LoadFont(true);
}
