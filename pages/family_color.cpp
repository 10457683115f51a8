/*
 * Carries a colour chosen in a page control to the object behind it. Each commit starts from the
 * object's colour, lets the page read a new one and passes it to Store, which sets it and rebuilds
 * the palette. ReloadFamily comes last, so the controls show the stored result. A colour without a
 * getter is ignored.
 */
#include "pages/family_color.h"

#include "pages/family_util.h"
#include "pages/orvproppage.h"

namespace {

void Store(COrvOlePropertyPage* page, const OrvFamilyColor& color, COLORREF value)
{
    color.set((long)value);
    page->RebuildPalette();
}

}  // namespace

void OrvCommitColorButton(COrvOlePropertyPage* page, const OrvFamilyColor& color)
{
    if (!color.get)
        return;
    // The dialog needs a displayable colour, so the stored value is converted by ShownColor first.
    COLORREF value = orv_family::ShownColor(color.get());
    if (!page->ChooseColor(&value, GetParent(page->GetSafeHwnd())))
        return;
    Store(page, color, value);
    page->ReloadFamily(color.family, true);
}

void OrvCommitColorSelect(COrvOlePropertyPage* page, const OrvFamilyColor& color)
{
    if (!color.get)
        return;
    COLORREF value = (COLORREF)color.get();
    if (!page->ReadColorComboSelection(color.combo, &value, true))
        return;
    Store(page, color, value);
    page->ReloadFamily(color.family, true);
}

void OrvCommitColorName(COrvOlePropertyPage* page, const OrvFamilyColor& color)
{
    if (!color.get)
        return;
    COLORREF value = (COLORREF)color.get();
    if (page->ReadColorNameCombo(color.combo, &value))
        Store(page, color, value);
    // Runs even when the text was not accepted, which puts the object's colour back into the
    // controls.
    page->ReloadFamily(color.family, true);
}

void OrvCommitColorEdit(COrvOlePropertyPage* page, const OrvFamilyColor& color)
{
    if (!color.get)
        return;
    COLORREF value = (COLORREF)color.get();
    if (page->ReadHexColorEdit(color.edit, &value))
        Store(page, color, value);
    page->ReloadFamily(color.family, true);
}
