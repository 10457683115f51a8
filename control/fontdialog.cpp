#include "control/fontdialog.h"

namespace {

OrvChooseFontHook g_hook = nullptr;

/* The size and colour items of the system's font dialog. */
const int kSizeItems[] = {1090, 1138};
const int kColorItems[] = {1091, 1139};

}  // namespace

OrvChooseFontHook OrvSetChooseFontHook(OrvChooseFontHook hook)
{
    OrvChooseFontHook old = g_hook;
    g_hook = hook;
    return old;
}

COrvFontChooserDialog::COrvFontChooserDialog(const LOGFONTW* initial, DWORD flags, HWND parent, unsigned options)
    : m_options(options)
{
    ZeroMemory(&m_logFont, sizeof m_logFont);
    if (initial)
        m_logFont = *initial;
    ZeroMemory(&m_cf, sizeof m_cf);
    m_cf.lStructSize = sizeof m_cf;
    m_cf.hwndOwner = parent;
    m_cf.lpLogFont = &m_logFont;
    m_cf.Flags = flags | CF_ENABLEHOOK | (initial ? CF_INITTOLOGFONTSTRUCT : 0);
    m_cf.lpfnHook = &COrvFontChooserDialog::HookProc;
    m_cf.lCustData = reinterpret_cast<LPARAM>(this);
}

int COrvFontChooserDialog::DoModal()
{
    BOOL chosen = g_hook ? g_hook(&m_cf) : ChooseFontW(&m_cf);
    return chosen ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK COrvFontChooserDialog::HookProc(HWND dialog, UINT msg, WPARAM, LPARAM lParam)
{
    if (msg != WM_INITDIALOG)
        return 0;
    const CHOOSEFONTW* cf = reinterpret_cast<const CHOOSEFONTW*>(lParam);
    const auto* self = cf ? reinterpret_cast<const COrvFontChooserDialog*>(cf->lCustData) : nullptr;
    if (!self)
        return 0;
    if (self->m_options & kNoSize)
        for (int id : kSizeItems)
            EnableWindow(GetDlgItem(dialog, id), FALSE);
    if (self->m_options & kNoColor)
        for (int id : kColorItems)
            EnableWindow(GetDlgItem(dialog, id), FALSE);
    return 0;
}
