/* The location family: the value edits and IsDefault checks of Left, Top,
 * Width and Height.  Only the chart area's size is the user's to fix; a
 * chart label's position follows its attachment. */
#include "objects/location.h"
#include "pages/family_util.h"
#include "pages/orvproppage.h"

using namespace orv_family;

namespace {

const int kLocationControls[] = {183, 178, 187, 182, 179, 188, 185, 180, 189, 186, 181, 190};
const int kPositionControls[] = {183, 187, 182, 188};
const int kSizeControls[] = {185, 189, 186, 190};

// The values index kEdits and kChecks, and LoadLocation and ClearLocation loop from kLeft to
// kHeight, so the order must match both tables. kTop, for example, is 1 and gives edit 182 and
// check 188.
enum Member { kLeft, kTop, kWidth, kHeight };
const int kEdits[] = {183, 182, 185, 186};
const int kChecks[] = {187, 188, 189, 190};

CDerivedLong& MemberOf(CLocation* location, int member)
{
    switch (member) {
    case kLeft: return location->Left();
    case kTop: return location->Top();
    case kWidth: return location->Width();
    // Height is the default case, so any value outside the enum would also reach Height.
    default: return location->Height();
    }
}

bool SizeFixable(CLocation* location) { return location->GetOwnerKind() == ORV_OWNER_GRAPH; }
bool PositionFixed(CLocation* location) { return location->GetOwnerKind() == ORV_OWNER_LABEL; }

}  // namespace

void COrvOlePropertyPage::ShowLocation(bool show)
{
    bool editable = IsEditable() && m_location;
    if (show && editable)
        LoadLocation(false);
    ShowEnableControls(kLocationControls, 12, show, editable);
    // All twelve controls are enabled first and the fixed ones then disabled, so this must stay
    // after ShowEnableControls. A label's location fails the size test and passes the position
    // test, which disables all eight edits and checks; a chart area's location keeps all eight
    // enabled.
    if (show && editable) {
        if (!SizeFixable(m_location))
            EnableControls(kSizeControls, 4, false);
        if (PositionFixed(m_location))
            EnableControls(kPositionControls, 4, false);
    }
}

void COrvOlePropertyPage::LoadLocation(bool markChanged)
{
    if (!IsEditable() || !m_location)
        return;
    HWND dialog = GetSafeHwnd();
    for (int m = kLeft; m <= kHeight; m++) {
        CDerivedLong& value = MemberOf(m_location, m);
        SetEditLong(kEdits[m], value.GetValue());
        // Where the size cannot be fixed, width and height show as default whatever the object
        // reports; left and top show their real flag. For a label, m == kWidth gives a set check
        // even if GetIsDefault is FALSE.
        bool computed = (m == kWidth || m == kHeight) && !SizeFixable(m_location) ? true : value.GetIsDefault() != FALSE;
        SetCheck(dialog, kChecks[m], computed);
    }
    if (markChanged)
        SetChanged();
}

void COrvOlePropertyPage::ClearLocation()
{
    HWND dialog = GetSafeHwnd();
    for (int m = kLeft; m <= kHeight; m++) {
        SetControlText(dialog, kEdits[m], L"");
        SetCheck(dialog, kChecks[m], false);
    }
}

namespace {

// Writes one edit to its member and reloads all four, since setting one may alter what the others
// or the default checks report. A failed GetEditLong writes nothing.
template <class Page>
void CommitValue(Page* page, CLocation* location, int member)
{
    LONG value;
    if (!location || !page->GetEditLong(kEdits[member], &value))
        return;
    MemberOf(location, member).SetValue(value);
    page->LoadLocation(true);
}

template <class Page>
void CommitDefault(Page* page, CLocation* location, int member)
{
    if (!location)
        return;
    // The check's state is the new flag: set means default, cleared means fixed. The reload then
    // shows the value that results.
    MemberOf(location, member).SetIsDefault(IsChecked(page->GetSafeHwnd(), kChecks[member]) ? TRUE : FALSE);
    page->LoadLocation(true);
}

}  // namespace

void COrvOlePropertyPage::OnLocationLeft() { CommitValue(this, m_location, kLeft); }
void COrvOlePropertyPage::OnLocationTop() { CommitValue(this, m_location, kTop); }
void COrvOlePropertyPage::OnLocationWidth() { CommitValue(this, m_location, kWidth); }
void COrvOlePropertyPage::OnLocationHeight() { CommitValue(this, m_location, kHeight); }
void COrvOlePropertyPage::OnLocationLeftDefault() { CommitDefault(this, m_location, kLeft); }
void COrvOlePropertyPage::OnLocationTopDefault() { CommitDefault(this, m_location, kTop); }
void COrvOlePropertyPage::OnLocationWidthDefault() { CommitDefault(this, m_location, kWidth); }
void COrvOlePropertyPage::OnLocationHeightDefault() { CommitDefault(this, m_location, kHeight); }
