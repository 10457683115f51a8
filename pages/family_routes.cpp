/* Which notification of which family control runs which handler, the
 * reload of a family after a failed commit, and the colours of the
 * families' swatch buttons. */
#include "objects/fillstyle.h"
#include "objects/interior.h"
#include "objects/linestyle.h"
#include "objects/symbolstyle.h"
#include "pages/family_util.h"
#include "pages/orvproppage.h"

namespace {

typedef COrvOlePropertyPage P;

// FamilyRoutes hands out a bare pointer with no count, so the row with the null handler marks the
// end; new routes go above it. The last field names the family, the same number ReloadFamily
// switches on.
const OrvPageRoute kBorder[] = {
    {149, CBN_SELENDOK, &P::OnBorderTypeSelect, ORV_FAMILY_BORDER},
    {153, EN_KILLFOCUS, &P::OnBorderWidthKillFocus, ORV_FAMILY_BORDER},
    {0, 0, nullptr, 0},
};

const OrvPageRoute kFont[] = {
    {240, BN_CLICKED, &P::OnFontButton, ORV_FAMILY_FONT},
    {0, 0, nullptr, 0},
};

// A colour has four routes: the swatch click, a pick from the list, leaving the combo after typing
// a name, and leaving the hex edit. All four lead to the same setter through Background or
// Foreground.
const OrvPageRoute kInterior[] = {
    {172, BN_CLICKED, &P::OnBackColorButton, ORV_FAMILY_INTERIOR},
    {173, CBN_SELENDOK, &P::OnBackColorSelect, ORV_FAMILY_INTERIOR},
    {173, CBN_KILLFOCUS, &P::OnBackColorNameKillFocus, ORV_FAMILY_INTERIOR},
    {171, EN_KILLFOCUS, &P::OnBackColorEditKillFocus, ORV_FAMILY_INTERIOR},
    {161, BN_CLICKED, &P::OnForeColorButton, ORV_FAMILY_INTERIOR},
    {165, CBN_SELENDOK, &P::OnForeColorSelect, ORV_FAMILY_INTERIOR},
    {165, CBN_KILLFOCUS, &P::OnForeColorNameKillFocus, ORV_FAMILY_INTERIOR},
    {159, EN_KILLFOCUS, &P::OnForeColorEditKillFocus, ORV_FAMILY_INTERIOR},
    {0, 0, nullptr, 0},
};

const OrvPageRoute kLabel[] = {
    {170, EN_KILLFOCUS, &P::OnLabelTextKillFocus, ORV_FAMILY_LABEL},
    {0, 0, nullptr, 0},
};

const OrvPageRoute kLocation[] = {
    {183, EN_KILLFOCUS, &P::OnLocationLeft, ORV_FAMILY_LOCATION},
    {182, EN_KILLFOCUS, &P::OnLocationTop, ORV_FAMILY_LOCATION},
    {185, EN_KILLFOCUS, &P::OnLocationWidth, ORV_FAMILY_LOCATION},
    {186, EN_KILLFOCUS, &P::OnLocationHeight, ORV_FAMILY_LOCATION},
    {187, BN_CLICKED, &P::OnLocationLeftDefault, ORV_FAMILY_LOCATION},
    {188, BN_CLICKED, &P::OnLocationTopDefault, ORV_FAMILY_LOCATION},
    {189, BN_CLICKED, &P::OnLocationWidthDefault, ORV_FAMILY_LOCATION},
    {190, BN_CLICKED, &P::OnLocationHeightDefault, ORV_FAMILY_LOCATION},
    {0, 0, nullptr, 0},
};

// Clicks on the checks 480, 495 and 490 write at once, while the file name 476 waits until the
// edit loses focus.
const OrvPageRoute kImage[] = {
    {476, EN_KILLFOCUS, &P::OnImageFileKillFocus, ORV_FAMILY_IMAGE},
    {477, BN_CLICKED, &P::OnImageBrowse, ORV_FAMILY_IMAGE},
    {480, BN_CLICKED, &P::OnImageEmbedded, ORV_FAMILY_IMAGE},
    {479, CBN_SELENDOK, &P::OnImageLayoutSelect, ORV_FAMILY_IMAGE},
    {481, BN_CLICKED, &P::OnImageReset, ORV_FAMILY_IMAGE},
    {495, BN_CLICKED, &P::OnImageMinimumSize, ORV_FAMILY_IMAGE},
    {490, BN_CLICKED, &P::OnImageTransparent, ORV_FAMILY_IMAGE},
    {0, 0, nullptr, 0},
};

// Control 510 has no CBN_KILLFOCUS route, as its handler reads only the selected index; 514 needs
// one because its text can be a name that was typed.
const OrvPageRoute kLineStyle[] = {
    {513, BN_CLICKED, &P::OnLineColorButton, ORV_FAMILY_LINESTYLE},
    {514, CBN_SELENDOK, &P::OnLineColorSelect, ORV_FAMILY_LINESTYLE},
    {514, CBN_KILLFOCUS, &P::OnLineColorNameKillFocus, ORV_FAMILY_LINESTYLE},
    {512, EN_KILLFOCUS, &P::OnLineColorEditKillFocus, ORV_FAMILY_LINESTYLE},
    {510, CBN_SELENDOK, &P::OnLinePatternSelect, ORV_FAMILY_LINESTYLE},
    {511, EN_KILLFOCUS, &P::OnLineWidthKillFocus, ORV_FAMILY_LINESTYLE},
    {0, 0, nullptr, 0},
};

const OrvPageRoute kSymbolStyle[] = {
    {503, BN_CLICKED, &P::OnSymbolColorButton, ORV_FAMILY_SYMBOLSTYLE},
    {504, CBN_SELENDOK, &P::OnSymbolColorSelect, ORV_FAMILY_SYMBOLSTYLE},
    {504, CBN_KILLFOCUS, &P::OnSymbolColorNameKillFocus, ORV_FAMILY_SYMBOLSTYLE},
    {502, EN_KILLFOCUS, &P::OnSymbolColorEditKillFocus, ORV_FAMILY_SYMBOLSTYLE},
    {500, CBN_SELENDOK, &P::OnSymbolShapeSelect, ORV_FAMILY_SYMBOLSTYLE},
    {501, EN_KILLFOCUS, &P::OnSymbolSizeKillFocus, ORV_FAMILY_SYMBOLSTYLE},
    {0, 0, nullptr, 0},
};

/* A colour of an object, or button face (-1) without one. */
template <class F>
COLORREF ColorOf(bool present, F read)
{
    // The read is passed in as a function so that it runs only when the object is present, and
    // inside the try: a getter that throws while a button is being drawn yields -1 instead.
    if (!present)
        return (COLORREF)-1;
    try {
        return orv_family::ShownColor(read());
    } catch (...) {
        return (COLORREF)-1;
    }
}

}  // namespace

// Returns null for a family without a table, such as ORV_FAMILY_PAGE_TAB, which ReloadFamily does
// handle; callers must allow for that.
const OrvPageRoute* COrvOlePropertyPage::FamilyRoutes(int family)
{
    switch (family) {
    case ORV_FAMILY_BORDER: return kBorder;
    case ORV_FAMILY_FONT: return kFont;
    case ORV_FAMILY_INTERIOR: return kInterior;
    case ORV_FAMILY_LABEL: return kLabel;
    case ORV_FAMILY_LOCATION: return kLocation;
    case ORV_FAMILY_IMAGE: return kImage;
    case ORV_FAMILY_LINESTYLE: return kLineStyle;
    case ORV_FAMILY_SYMBOLSTYLE: return kSymbolStyle;
    default: return nullptr;
    }
}

// Dispatches to the family's Load method, which returns at once if the page is not editable or has
// no object; in that case markChanged has no effect. A family not listed here is ignored.
void COrvOlePropertyPage::ReloadFamily(int family, bool markChanged)
{
    switch (family) {
    case ORV_FAMILY_BORDER: LoadBorder(markChanged); break;
    case ORV_FAMILY_FONT: LoadFont(markChanged); break;
    case ORV_FAMILY_INTERIOR: LoadInterior(markChanged); break;
    case ORV_FAMILY_LABEL: LoadLabelText(markChanged); break;
    case ORV_FAMILY_LOCATION: LoadLocation(markChanged); break;
    case ORV_FAMILY_IMAGE: LoadImage(markChanged); break;
    case ORV_FAMILY_LINESTYLE: LoadLineStyle(markChanged); break;
    case ORV_FAMILY_SYMBOLSTYLE: LoadSymbolStyle(markChanged); break;
    case ORV_FAMILY_PAGE_TAB:
        // This case has no Load method to mark the page, so it calls SetChanged itself.
        ReselectTab();
        if (markChanged)
            SetChanged();
        break;
    default: break;
    }
}

// Returns true for every id it knows, even when the object is missing and the colour is -1; false
// means the id is not a swatch and *color was not set. Colours are read afresh from the objects,
// so a swatch only needs to be invalidated after a change, as ShowColor does. A new swatch needs a
// case here too.
bool COrvOlePropertyPage::SwatchColor(UINT id, COLORREF* color)
{
    CInterior* interior = m_interior;
    switch (id) {
    // These two take the page's own m_swatchColor; the other cases ask an object.
    case ORV_SWATCH_PAGE_COLOR_1:
    case ORV_SWATCH_PAGE_COLOR_2:
        *color = m_swatchColor;
        return true;
    // Repeats the rule of HasForeground in the interior family: a plot cube's interior is not
    // asked for a foreground colour.
    case 161:
        *color = ColorOf(interior && interior->GetOwnerKind() != ORV_OWNER_PLOT_CUBE,
                         [interior] { return interior->GetForegroundColor(); });
        return true;
    case 172:
        *color = ColorOf(interior != nullptr, [interior] { return interior->GetBackgroundColor(); });
        return true;
    case 385: {
        CFillStyle* fill = m_fillStyle;
        *color = ColorOf(fill != nullptr, [fill] { return fill->GetColor(); });
        return true;
    }
    // Both ids show the colour of the same m_lineStyle, so they cannot differ.
    case 403:
    case 513: {
        CLineStyle* line = m_lineStyle;
        *color = ColorOf(line != nullptr, [line] { return line->GetColor(); });
        return true;
    }
    case 503: {
        CSymbolStyle* symbol = m_symbolStyle;
        *color = ColorOf(symbol != nullptr, [symbol] { return symbol->GetColor(); });
        return true;
    }
    default:
        return false;
    }
}
