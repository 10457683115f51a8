// The axis page on a real control: the axis tree, each tab's controls by
// axis, the scale, the font chooser's mode, the TrueType switch, value
// labels kept in order of value, and the Font tab hidden at run time.
#include "object_page_fixture.h"

#include "control/fontdialog.h"
#include "control/proppages.h"
#include "engine/orv3d.h"
#include "objects/axes.h"
#include "objects/chartarea.h"
#include "pages/addvaluelabel.h"
#include "pages/axispage.h"

namespace {

// A global, so it is constructed before main and the class has its factory before the first test
// opens a page.
COrvPropPageFactory g_factory(CLSID_OrvAxisPropPage, &OrvNewPropertyPage<CAxisPropPage>, L"JqPlexa8.AxisPropPage");

// Tab positions while all seven tabs are shown; they no longer hold for the tabs after a hidden
// one.
enum { kGeneralTab = 0, kScaleTab, kTitleTab, kGridLinesTab, kGridStyleTab, kValueLabelsTab, kFontTab };

// The font dialog: the chooser's options it was opened with.
unsigned g_chooserOptions = 0;
int g_chooserAsked = 0;
// Takes the place of the system's font dialog. lCustData leads back to the chooser object, whose
// options are noted, and FALSE reports a cancel, so no font is chosen.
BOOL CancelFont(CHOOSEFONTW* cf)
{
    g_chooserAsked++;
    g_chooserOptions = reinterpret_cast<const COrvFontChooserDialog*>(cf->lCustData)->m_options;
    return FALSE;
}

// The Add Value Label dialog, answered with the next value and text.
double g_addValue = 0;
// Only the pointer is kept, so the text must last until the dialog has been answered; the tests
// pass literals.
const wchar_t* g_addText = L"";
// Answers without opening a window: it fills the members as OK would have done. A dialog of
// another type is cancelled.
INT_PTR AnswerAdd(COrvPageDialog* dialog, HWND)
{
    CAddValueLabelDialog* add = dynamic_cast<CAddValueLabelDialog*>(dialog);
    if (!add)
        return IDCANCEL;
    add->m_value = g_addValue;
    add->m_label = g_addText;
    return IDOK;
}

}  // namespace

// The specialization has to be declared before anything uses the function for this page class.
template <>
const CLSID& ObjectPageTest<CAxisPropPage>::PageClassId() { return CLSID_OrvAxisPropPage; }

class AxisPage : public ObjectPageTest<CAxisPropPage> {
protected:
    // The collection counts from 0 but the tree has its "Axes" heading there, so the two differ by
    // one: Z is tree item 3 and Axis(2).
    CAxisCollection& Axes() { return ctrl->ChartArea().Axes(); }

    // The tree item at `index` chosen as a click would: current, then told.
    void SelectItem(int treeId, int index)
    {
        COrvTree tree;
        tree.Attach(Item(treeId));
        ASSERT_TRUE(tree.SetCurrentItem(index));
        NMTREEVIEWW n = {};
        n.hdr.hwndFrom = Item(treeId);
        n.hdr.idFrom = treeId;
        n.hdr.code = (UINT)ORV_TREEN_SELCHANGED;
        n.action = TVC_BYMOUSE;
        // The page is told the item's index through lParam.
        n.itemNew.lParam = index;
        SendMessageW(window, WM_NOTIFY, treeId, (LPARAM)&n);
        pump(1);
    }
    // Axis tree: 0 "Axes", 1 X, 2 Y, 3 Z.
    void SelectAxis(int index) { SelectItem(284, index); }

    std::vector<std::wstring> TreeTexts(int treeId)
    {
        COrvTree tree;
        tree.Attach(Item(treeId));
        std::vector<std::wstring> texts;
        for (int i = 0; i < tree.GetCount(); i++) {
            std::wstring t;
            tree.GetItemText(i, &t);
            texts.push_back(t);
        }
        return texts;
    }
    std::wstring CurrentText(int treeId)
    {
        COrvTree tree;
        tree.Attach(Item(treeId));
        std::wstring t;
        tree.GetItemText(tree.GetCurrentItem(), &t);
        return t;
    }
    // The value labels of the tree's children, in tree order.
    std::vector<CValueLabel*> TreeLabels()
    {
        COrvTree tree;
        tree.Attach(Item(406));
        std::vector<CValueLabel*> labels;
        // Starts at 1, because item 0 is the "Value Labels" heading and stands for no label.
        for (int i = 1; i < tree.GetCount(); i++) {
            DWORD data = 0;
            tree.GetItemData(i, &data);
            labels.push_back(reinterpret_cast<CValueLabel*>((UINT_PTR)data));
        }
        return labels;
    }
    CValueLabel* CurrentLabel()
    {
        COrvTree tree;
        tree.Attach(Item(406));
        DWORD data = 0;
        tree.GetItemData(tree.GetCurrentItem(), &data);
        return reinterpret_cast<CValueLabel*>((UINT_PTR)data);
    }
    // Both globals must be set before the click, since the dialog is answered while the click is
    // being handled. UseAddAnswers must have been called earlier.
    void AddValueLabel(double value, const wchar_t* text)
    {
        g_addValue = value;
        g_addText = text;
        Click(407);
    }
    void UseAddAnswers()
    {
        // Reads the seams in place and replaces one of them, so the fixture's other recorders go
        // on working.
        OrvPageSeams s = OrvGetPageSeams();
        s.doModal = AnswerAdd;
        OrvSetPageSeams(s);
    }
};

TEST_F(AxisPage, TreeOfTheAxesAndEveryTab)
{
    OpenPage();
    EXPECT_EQ((std::vector<std::wstring>{L"Axes", L"X", L"Y", L"Z"}), TreeTexts(284));
    // The page opens on the first axis, not on the heading.
    EXPECT_EQ(L"X", CurrentText(284));
    EXPECT_EQ((std::vector<std::wstring>{L"General", L"Scale", L"Title", L"GridLines", L"GridStyle", L"ValueLabels",
                                         L"Font"}),
              TabTexts(283));
    const char* pictures[] = {"axis_page_general.png", "axis_page_scale.png", "axis_page_title.png",
                              "axis_page_gridlines.png", "axis_page_gridstyle.png", "axis_page_valuelabels.png",
                              "axis_page_font.png"};
    for (int tab = 0; tab < 7; tab++) {
        ChooseTab(283, tab);
        SavePicture(pictures[tab]);
    }
}

// Each axis has one check it cannot use. For Y it is 367, the check of the XZ plane, to which Y is
// perpendicular.
TEST_F(AxisPage, GridLineChecksOfEachAxis)
{
    OpenPage();
    ChooseTab(283, kGridLinesTab);
    struct Case {
        int item;
        int disabled;
    } cases[] = {{1, 368}, {2, 367}, {3, 366}};
    for (const Case& c : cases) {
        SelectAxis(c.item);
        for (int id : {366, 367, 368})
            EXPECT_EQ(id != c.disabled, Enabled(id)) << "axis " << c.item << " check " << id;
    }
    SelectAxis(3);
    Click(367);
    // Compares the check with the axis object after the click, whichever state it had before.
    EXPECT_EQ(Checked(367), Axes().Axis(2).MajorGrid().GetIsOnXZPlane() != FALSE);
}

TEST_F(AxisPage, TheAxesItemLeavesEveryControlDisabledAndEmpty)
{
    OpenPage();
    SelectAxis(0);
    for (int tab : {kGeneralTab, kScaleTab, kTitleTab, kValueLabelsTab, kFontTab}) {
        ChooseTab(283, tab);
        // The list mixes controls of several tabs; those that the current tab hides are passed
        // over.
        for (int id : {288, 286, 291, 292, 295, 300, 410, 305, 302})
            if (Visible(id)) {
                EXPECT_FALSE(Enabled(id)) << "tab " << tab << " control " << id;
                EXPECT_EQ(L"", Text(id)) << "tab " << tab << " control " << id;
            }
    }
    ChooseTab(283, kScaleTab);
    EXPECT_FALSE(Enabled(291));
    EXPECT_FALSE(Checked(293));
}

TEST_F(AxisPage, ScaleMaximumTypedAndComputedAgain)
{
    OpenPage();
    ChooseTab(283, kScaleTab);
    // The last argument is the control that the focus moves to. Leaving the edit is what writes
    // the value.
    TypeAndLeave(292, L"10", 291);
    EXPECT_EQ(10.0, Axes().Axis(0).Max().GetValue());
    // Typing a maximum fixes it, and the check is cleared to match; ticking the check below
    // returns the value to the chart.
    EXPECT_FALSE(Axes().Axis(0).Max().GetIsDefault());
    EXPECT_FALSE(Checked(294));
    Click(294);
    EXPECT_TRUE(Axes().Axis(0).Max().GetIsDefault());
}

TEST_F(AxisPage, OriginOnlyForTheZAxis)
{
    OpenPage();
    SelectAxis(3);
    // The expected text comes from a formatter instead of a literal, so the test does not depend
    // on the axis's starting origin.
    EXPECT_EQ(OrvFormatEditDouble(Axes().Axis(2).GetOrigin()), Text(286));
    EXPECT_TRUE(Enabled(286));
    TypeAndLeave(286, L"2.5", 288);
    EXPECT_EQ(2.5, Axes().Axis(2).GetOrigin());
    SelectAxis(1);
    EXPECT_EQ(L"", Text(286));
    EXPECT_FALSE(Enabled(286));
    // Typed into (as a script could) and left: nothing is written to X.
    Type(286, L"7");
    // A disabled edit cannot take the focus and lose it again, so the notification is sent by
    // hand.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(286, EN_KILLFOCUS), (LPARAM)Item(286));
    pump(3);
    EXPECT_TRUE(seams.boxes.empty());
    EXPECT_EQ(2.5, Axes().Axis(2).GetOrigin());
}

TEST_F(AxisPage, FontChooserModeFollowsRotationAndDrawing)
{
    // The hook is global, so the old one is kept and put back at the end for the tests that
    // follow.
    OrvChooseFontHook old = OrvSetChooseFontHook(CancelFont);
    ctrl->SetUseTrueType(TRUE);
    ctrl->SetFontRotation(0);
    // Attribute and value pairs, closed by a 0: mesh and shading are both turned off here.
    Orv3dSetValues(ctrl->GetGraph(), DRAW_MESH, 0, DRAW_SHADED, 0, 0);
    OpenPage();
    ChooseTab(283, kFontTab);
    g_chooserAsked = 0;
    Click(541);
    EXPECT_EQ(1, g_chooserAsked);
    EXPECT_EQ((unsigned)COrvFontChooserDialog::kNoColor, g_chooserOptions);
    ctrl->SetFontRotation(1);
    Click(541);
    // Rotation alone takes the size choice away, and further down the mesh alone does the same
    // with rotation back at 0.
    EXPECT_EQ((unsigned)(COrvFontChooserDialog::kNoColor | COrvFontChooserDialog::kNoSize), g_chooserOptions);
    ctrl->SetFontRotation(0);
    Orv3dSetValues(ctrl->GetGraph(), DRAW_MESH, 1, 0);
    ChooseTab(283, kTitleTab);
    Click(538);
    // The count was cleared once, so it covers three clicks, the last of them on the Title tab's
    // button.
    EXPECT_EQ(3, g_chooserAsked);
    EXPECT_EQ((unsigned)(COrvFontChooserDialog::kNoColor | COrvFontChooserDialog::kNoSize), g_chooserOptions);
    OrvSetChooseFontHook(old);
}

// Each tab has two sets of font controls and enables one: 538 or 298 on the Title tab, 541 or 302
// on the Font tab.
TEST_F(AxisPage, TrueTypeSwitchChoosesTheFontControls)
{
    ctrl->SetUseTrueType(FALSE);
    OpenPage();
    ChooseTab(283, kTitleTab);
    EXPECT_FALSE(Enabled(537));
    EXPECT_FALSE(Enabled(538));
    EXPECT_TRUE(Enabled(298));
    ChooseTab(283, kFontTab);
    EXPECT_FALSE(Enabled(540));
    EXPECT_FALSE(Enabled(541));
    EXPECT_TRUE(Enabled(302));
    // Changed while the page is open; the new state is looked for after going to another tab.
    ctrl->SetUseTrueType(TRUE);
    ChooseTab(283, kTitleTab);
    EXPECT_FALSE(Enabled(298));
    EXPECT_TRUE(Enabled(538));
    ChooseTab(283, kFontTab);
    EXPECT_FALSE(Enabled(302));
    EXPECT_TRUE(Enabled(541));
}

TEST_F(AxisPage, ValueLabelsStayInOrderOfValue)
{
    OpenPage();
    UseAddAnswers();
    ChooseTab(283, kValueLabelsTab);
    AddValueLabel(5, L"a");
    AddValueLabel(1, L"b");
    AddValueLabel(3, L"c");
    AddValueLabel(3, L"d");
    // The collection keeps the order of adding, 5, 1, 3, 3, while the tree sorts by value. The
    // labels are therefore told apart by pointer.
    CValueLabelCollection& labels = Axes().Axis(0).ValueLabels();
    ASSERT_EQ(4, labels.GetCount());
    CValueLabel* a = labels.LabelAt(0);
    CValueLabel* b = labels.LabelAt(1);
    CValueLabel* c = labels.LabelAt(2);
    CValueLabel* d = labels.LabelAt(3);
    // Equal values keep the order they were added in.  (Two labels on one
    // value share the chart's text of that value: both read "d".)
    EXPECT_EQ((std::vector<CValueLabel*>{b, c, d, a}), TreeLabels());
    EXPECT_EQ((std::vector<std::wstring>{L"Value Labels", L"b", L"d", L"d", L"a"}), TreeTexts(406));
    EXPECT_EQ(d, CurrentLabel());  // the one added last
    EXPECT_EQ(L" Count: 4", Text(413));
    SavePicture("axis_page_valuelabels_filled.png");

    SelectItem(406, 2);  // c
    EXPECT_EQ(L"3", Text(410));
    // Removing c leaves the selection at the same place, where d has moved up.
    Click(408);
    EXPECT_EQ(d, CurrentLabel());
    EXPECT_EQ((std::vector<CValueLabel*>{b, d, a}), TreeLabels());
    EXPECT_EQ(L" Count: 3", Text(413));

    SelectItem(406, 1);  // b
    // From 1 to 9: b moves from first to last behind 3 and 5, and the selection goes with it.
    TypeAndLeave(410, L"9", 412);
    EXPECT_EQ(9.0, b->GetValue());
    EXPECT_EQ((std::vector<CValueLabel*>{d, a, b}), TreeLabels());
    EXPECT_EQ(b, CurrentLabel());
    TypeAndLeave(412, L"bee", 410);
    EXPECT_EQ((std::vector<std::wstring>{L"Value Labels", L"d", L"a", L"bee"}), TreeTexts(406));
}

TEST_F(AxisPage, ValueLabelRemovedElsewhereIsCaughtAndTheTreeRefilled)
{
    OpenPage();
    UseAddAnswers();
    ChooseTab(283, kValueLabelsTab);
    AddValueLabel(1, L"one");
    AddValueLabel(2, L"two");
    SelectItem(406, 1);  // "one"
    VARIANT key;
    // The key is a one-based position, so 1 removes "one".
    V_VT(&key) = VT_I4;
    V_I4(&key) = 1;
    Axes().Axis(0).ValueLabels().Remove(&key);  // gone behind the page's back
    Click(408);
    pump(3);
    // The click met a label that was gone. It must not remove "two" in its place, only bring the
    // tree up to date.
    EXPECT_EQ((std::vector<std::wstring>{L"Value Labels", L"two"}), TreeTexts(406));
    EXPECT_EQ(1, Axes().Axis(0).ValueLabels().GetCount());
}

class AxisPageAtRunTime : public AxisPage {
protected:
    void SetUp() override
    {
        // Set before the base set-up, so that everything made there already runs in user mode.
        userMode = true;
        AxisPage::SetUp();
    }
};

TEST_F(AxisPageAtRunTime, NoFontTabWithoutTheAnnotationElement)
{
    ctrl->ShowChartEditorElement(66, FALSE);
    // Makes sure that element 68 is still shown, so the missing tab can be put down to element 66.
    ASSERT_TRUE(ctrl->IsChartEditorElementVisible(68));
    OpenPage();
    std::vector<std::wstring> tabs = TabTexts(283);
    EXPECT_EQ(6u, tabs.size());
    EXPECT_EQ(tabs.end(), std::find(tabs.begin(), tabs.end(), std::wstring(L"Font")));
    EXPECT_FALSE(Visible(302));
}
