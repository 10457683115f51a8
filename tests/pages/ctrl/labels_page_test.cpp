// The chart label page on a real control: an empty collection, Add through
// the scripted "Add Label" dialog, the attach method dialog and the Attach
// tab's description, the Font tab's enabling, and renaming a label.
#include "object_page_fixture.h"

#include "control/proppages.h"
#include "control/register.h"
#include "objects/chartlabel.h"
#include "objects/chartlabels.h"
#include "objects/cubefont.h"
#include "objects/image.h"
#include "objects/interior.h"
#include "page_dialog_script.h"
#include "pages/labelspage.h"
#include "pages/labelspage_ids.h"

// Edits a collection of labels through a property page and compares three views after each kind of
// step: the collection in the control, the tree beside the tabs, and the fields of the chosen tab.
// The tree's root is item 0 and the label at index i is item i + 1; the selected item decides
// which label the tabs edit. Texts and attach values for the modal dialogs are put into the script
// before the click that opens them. Typed values are committed when the field loses focus, which
// TypeAndLeave brings about.
#define PLEXA_WIDEN2(s) L##s
// The extra step lets the argument expand before L is pasted on. Pasting at once would give the
// single name LPLEXA_SOURCE_DIR and not a wide string.
#define PLEXA_WIDEN(s) PLEXA_WIDEN2(s)
#define PLEXA_SOURCE_DIR_W PLEXA_WIDEN(PLEXA_SOURCE_DIR)

namespace {

// A namespace-scope object, constructed during static initialisation and so in place before a test
// asks for the page by its class id.
COrvPropPageFactory g_factory(CLSID_OrvChartLabelPropPage, &OrvNewPropertyPage<CChartLabelPropPage>,
                              L"Chart Labels Property Page");

// These are the data values stored with the tabs, not positions, and are turned into positions by
// FindTabByData.
enum { kGeneral = 0, kAttach = 1, kLabel = 2, kBorder = 3, kInterior = 4, kFont = 5, kImage = 6 };

}  // namespace

template <>
const CLSID& ObjectPageTest<CChartLabelPropPage>::PageClassId() { return CLSID_OrvChartLabelPropPage; }

namespace {

class LabelsPage : public ObjectPageTest<CChartLabelPropPage> {
protected:
    CChartLabelCollection& Labels() { return ctrl->ChartLabels(); }
    CChartLabelPropPage* Impl()
    {
        return static_cast<CChartLabelPropPage*>(
            reinterpret_cast<COlePropertyPage*>(GetWindowLongPtrW(window, DWLP_USER)));
    }
    COrvTree& Tree() { return Impl()->Tree(); }
    void SelectItem(int item) { SelectTreeItem(Tree(), window, ORV_IDC_LABELS_TREE, item); }
    // Unlike the legend page's helper this checks nothing, so the kind must be one that the page
    // has a tab for.
    void ChooseKind(int kind) { ChooseTab(ORV_IDC_LABELS_TABS, Impl()->FindTabByData((DWORD)kind)); }
    std::wstring ItemText(int i)
    {
        std::wstring t;
        Tree().GetItemText(i, &t);
        return t;
    }
    // The text goes into the script first, because the click does not return until the scripted
    // dialog has been answered.
    void AddLabel(const wchar_t* text)
    {
        dialogs.labelText = text;
        Click(ORV_IDC_LABELS_ADD);
    }
    // Its values last until they are overwritten: after answer is set to IDCANCEL, later Add
    // clicks in the same test are cancelled as well.
    DialogScript dialogs;
};

TEST_F(LabelsPage, WithoutLabelsOnlyTheTreeAndAddAreUsable)
{
    OpenPage();
    EXPECT_EQ(L"Chart Labels", ItemText(0));
    // The root alone; it counts as an item, so the tree holds one more than the collection.
    EXPECT_EQ(1, Tree().GetCount());
    EXPECT_TRUE(Enabled(ORV_IDC_LABELS_ADD));
    EXPECT_FALSE(Enabled(ORV_IDC_LABELS_REMOVE));
    EXPECT_FALSE(Enabled(ORV_IDC_LABELS_NAME));
    EXPECT_EQ(L" Count: 0", Text(ORV_IDC_LABELS_COUNT));
    SavePicture("labels_page_empty.png");
    ChooseKind(kLabel);
    EXPECT_FALSE(Enabled(170));
    Type(170, L"nothing");
    // A disabled edit cannot take the focus and lose it, so the notice that would commit the text
    // is sent by hand. The page must ignore it, with no label made and no box shown.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(170, EN_KILLFOCUS), (LPARAM)Item(170));
    pump(2);
    EXPECT_EQ(0, Labels().GetCount());
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(LabelsPage, AddMakesALabelNamedLabelWithTheTextAndSelectsIt)
{
    OpenPage();
    AddLabel(L"Hello\r\nWorld");
    ASSERT_EQ(1, Labels().GetCount());
    CChartLabel* label = Labels().LabelAt(0);
    EXPECT_EQ(L"Label", label->GetName());
    EXPECT_EQ(L"Label", ItemText(1));
    EXPECT_EQ(1, Tree().GetCurrentItem());
    // Compares pointers: the page edits the object in the collection itself, not a copy of it.
    EXPECT_EQ(label, Impl()->SelectedLabel());
    EXPECT_EQ(L" Count: 1", Text(ORV_IDC_LABELS_COUNT));
    ChooseKind(kLabel);
    EXPECT_EQ(L"Hello\r\nWorld", Text(170));
    SavePicture("labels_page_label.png");
    ChooseKind(kGeneral);
    SavePicture("labels_page_general.png");
    // Cancel adds nothing.
    dialogs.answer = IDCANCEL;
    Click(ORV_IDC_LABELS_ADD);
    EXPECT_EQ(1, Labels().GetCount());
    // Remove takes the label and the item.
    Click(ORV_IDC_LABELS_REMOVE);
    EXPECT_EQ(0, Labels().GetCount());
    EXPECT_EQ(1, Tree().GetCount());
    EXPECT_EQ(L" Count: 0", Text(ORV_IDC_LABELS_COUNT));
}

TEST_F(LabelsPage, TheAttachMethodDialogSetsTheMethodAndItsValues)
{
    OpenPage();
    AddLabel(L"A");
    ChooseKind(kAttach);
    // Each round fills in the method and the values that belong to it, then clicks. The
    // description follows the method: row and column for 0, pixels for 1, data coordinates for 2.
    dialogs.attachMethod = 0;
    dialogs.row = 3;
    dialogs.column = 4;
    Click(ORV_IDC_LABELS_ATTACH_BUTTON);
    CChartLabel* label = Labels().LabelAt(0);
    EXPECT_EQ(0, label->GetAttachMethod());
    EXPECT_EQ(L"By DataIndex:\r\nRow = 3, Column = 4", Text(ORV_IDC_LABELS_ATTACH_TEXT));
    SavePicture("labels_page_attach.png");
    dialogs.attachMethod = 1;
    dialogs.pixelX = 10;
    dialogs.pixelY = 20;
    Click(ORV_IDC_LABELS_ATTACH_BUTTON);
    // The second dialog opened on method 0, the one set by the first round, so it starts from the
    // label's present method.
    EXPECT_EQ(0, dialogs.methodShown);
    EXPECT_EQ(1, label->GetAttachMethod());
    EXPECT_EQ(L"By Coordinates:\r\nX = 10, Y = 20", Text(ORV_IDC_LABELS_ATTACH_TEXT));
    dialogs.attachMethod = 2;
    dialogs.dataX = 1.5;
    dialogs.dataY = -2;
    dialogs.dataZ = 3.25;
    Click(ORV_IDC_LABELS_ATTACH_BUTTON);
    // The numbers are shown without padding: -2 stays "-2" and 3.25 keeps both decimals.
    EXPECT_EQ(L"By DataCoordinates:\r\nX = 1.5, Y = -2, Z = 3.25", Text(ORV_IDC_LABELS_ATTACH_TEXT));
    TypeAndLeave(ORV_IDC_LABELS_HORZ, L"7", ORV_IDC_LABELS_VERT);
    EXPECT_EQ(7, label->GetHorizontalOffset());
}

TEST_F(LabelsPage, TheFontTabFollowsTrueTypeAndTheAttachMethod)
{
    OpenPage();
    AddLabel(L"A");
    CChartLabel* label = Labels().LabelAt(0);
    // Method 1 keeps the font button enabled even with TrueType off, while methods 0 and 2 then
    // fall back to the stroke font and its size. With TrueType on, the stroke list is disabled and
    // the size stays enabled for method 0.
    struct Case {
        BOOL trueType;
        long method;
        std::vector<int> disabled;
        std::vector<int> enabled;
    } cases[] = {
        {TRUE, 0, {ORV_IDC_LABELS_STROKE}, {ORV_IDC_LABELS_SIZE, ORV_IDC_LABELS_FONT_BUTTON}},
        {FALSE, 1, {ORV_IDC_LABELS_STROKE, ORV_IDC_LABELS_SIZE}, {ORV_IDC_LABELS_FONT_BUTTON}},
        {FALSE, 0, {ORV_IDC_LABELS_TRUETYPE, ORV_IDC_LABELS_FONT_BUTTON}, {ORV_IDC_LABELS_STROKE}},
        {FALSE, 2, {ORV_IDC_LABELS_TRUETYPE, ORV_IDC_LABELS_FONT_BUTTON}, {ORV_IDC_LABELS_SIZE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.trueType << " " << c.method);
        ctrl->SetUseTrueType(c.trueType);
        label->SetAttachMethod(c.method);
        // Both settings were changed directly on the control, so the Font tab is left and entered
        // again to make it work out its enabling anew.
        ChooseKind(kGeneral);
        ChooseKind(kFont);
        for (int id : c.disabled)
            EXPECT_FALSE(Enabled(id)) << id;
        for (int id : c.enabled)
            EXPECT_TRUE(Enabled(id)) << id;
    }
    SavePicture("labels_page_font.png");
}

TEST_F(LabelsPage, TheStrokeFontListAndSizeShowTheLabelsStrokeFontAndCommitToIt)
{
    ctrl->SetUseTrueType(FALSE);
    OpenPage();
    AddLabel(L"A");
    AddLabel(L"B");
    CChartLabel* first = Labels().LabelAt(0);
    CChartLabel* second = Labels().LabelAt(1);
    // Values unlike those of a new label (80 for the size), so that a field left over from the
    // other label would show.
    second->StrokeFont().SetStroke(4);
    second->StrokeFont().SetSize(250);
    // Adding left B selected, so the first label has to be chosen again: item 1 is index 0.
    SelectItem(1);
    ChooseKind(kFont);
    ASSERT_TRUE(Enabled(ORV_IDC_LABELS_STROKE));
    ASSERT_TRUE(Enabled(ORV_IDC_LABELS_SIZE));
    // A new label's stroke font as the list and the edit show it.
    EXPECT_EQ(L"RomanSimplex", Text(ORV_IDC_LABELS_STROKE));
    EXPECT_EQ(L"80", Text(ORV_IDC_LABELS_SIZE));
    SavePicture("labels_page_stroke.png");
    // Another label shows its own.
    SelectItem(2);
    EXPECT_EQ(L"GreekComplex", Text(ORV_IDC_LABELS_STROKE));
    EXPECT_EQ(L"250", Text(ORV_IDC_LABELS_SIZE));

    // A choice and a typed size reach the selected label, and only it.
    SelectItem(1);
    Pick(ORV_IDC_LABELS_STROKE, L"GothicGerman");
    // The list's text is stored as a number: GothicGerman as 2, and GreekComplex above came from
    // 4.
    EXPECT_EQ(2, first->StrokeFont().GetStroke());
    TypeAndLeave(ORV_IDC_LABELS_SIZE, L"120", ORV_IDC_LABELS_STROKE);
    EXPECT_EQ(120, first->StrokeFont().GetSize());
    EXPECT_EQ(L"120", Text(ORV_IDC_LABELS_SIZE));
    EXPECT_EQ(4, second->StrokeFont().GetStroke());
    EXPECT_EQ(250, second->StrokeFont().GetSize());
    // IsPageDirty answers S_OK for changed and S_FALSE for unchanged, so comparing with S_OK
    // matters; both count as success codes.
    EXPECT_EQ(S_OK, page->IsPageDirty());
    EXPECT_TRUE(BoxTexts().empty());

    // Sizes the font refuses and texts that are no integer change nothing.
    struct Case {
        const wchar_t* typed;
        const wchar_t* box;
    } refused[] = {
        {L"12x", L"Please enter an integer."},
        {L"1001", nullptr},
        {L"0", nullptr},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(testing::Message() << std::string(c.typed, c.typed + wcslen(c.typed)));
        // Emptied for each case, so that the count of one below belongs to this entry alone.
        seams.boxes.clear();
        TypeAndLeave(ORV_IDC_LABELS_SIZE, c.typed, ORV_IDC_LABELS_STROKE);
        pump(2);
        EXPECT_EQ(120, first->StrokeFont().GetSize());
        ASSERT_EQ(1u, seams.boxes.size());
        if (c.box)
            EXPECT_EQ(std::wstring(c.box), seams.boxes[0].text);
    }
    // A size the font refused is shown as the label holds it again.
    EXPECT_EQ(L"120", Text(ORV_IDC_LABELS_SIZE));
}

TEST_F(LabelsPage, TheImageTabEditsTheSelectedLabelsImage)
{
    OpenPage();
    ChooseKind(kImage);
    // Without a label there is no image to edit.
    for (int id : {476, 477, 479, 480, 481, 490, 495})
        EXPECT_FALSE(Enabled(id)) << id;
    AddLabel(L"A");
    AddLabel(L"B");
    CChartLabel* first = Labels().LabelAt(0);
    CChartLabel* second = Labels().LabelAt(1);
    SelectItem(1);
    ChooseKind(kImage);
    // A chart label's image may keep a minimum size.
    for (int id : {476, 477, 479, 480, 481, 490, 495})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Visible(476));
    SavePicture("labels_page_image.png");

    // Layouts are stored as numbers too: Tiled is 2, and Fitted further down is 3.
    Pick(479, L"Tiled");
    EXPECT_EQ(2, first->Interior().Image().GetLayout());
    Click(490);
    EXPECT_TRUE(first->Interior().Image().GetIsTransparent());
    Click(495);
    EXPECT_TRUE(first->Interior().Image().GetHasMinimumSize());
    Click(480);
    EXPECT_TRUE(first->Interior().Image().GetIsEmbedded());
    // The adjacent literals join into one path, so a source directory of /src gives
    // Z:/src/resources/toolbox.bmp.
    const std::wstring picture = L"Z:" PLEXA_SOURCE_DIR_W L"/resources/toolbox.bmp";
    TypeAndLeave(476, picture.c_str(), 479);
    EXPECT_EQ(picture, first->Interior().Image().GetFileName());
    EXPECT_EQ(S_OK, page->IsPageDirty());
    // The other label's image is untouched, and the tab shows it.
    EXPECT_EQ(L"", second->Interior().Image().GetFileName());
    EXPECT_FALSE(second->Interior().Image().GetIsTransparent());
    // Going to the other label and back makes the fields load anew, so the values seen afterwards
    // come from the labels and not from what was typed.
    SelectItem(2);
    EXPECT_EQ(L"", Text(476));
    EXPECT_FALSE(Checked(490));
    SelectItem(1);
    EXPECT_EQ(picture, Text(476));
    EXPECT_TRUE(Checked(490));
    EXPECT_EQ(L"Tiled", Text(479));
    // Reset forgets the picture.
    Click(481);
    EXPECT_EQ(L"", first->Interior().Image().GetFileName());
    EXPECT_EQ(L"", Text(476));

    // Removing the label leaves the tab on the other one, whose image it edits.
    Click(ORV_IDC_LABELS_REMOVE);
    ASSERT_EQ(1, Labels().GetCount());
    // The second label moves from item 2 to item 1 and becomes the selected one; the choice below
    // must reach it and not the removed label.
    EXPECT_EQ(second, Impl()->SelectedLabel());
    Pick(479, L"Fitted");
    EXPECT_EQ(3, second->Interior().Image().GetLayout());
}

TEST_F(LabelsPage, RenamingRenamesTheItemAndTheCollectionFindsIt)
{
    OpenPage();
    AddLabel(L"A");
    TypeAndLeave(ORV_IDC_LABELS_NAME, L"Sales", ORV_IDC_LABELS_SHOWING);
    EXPECT_EQ(L"Sales", ItemText(1));
    VARIANT key;
    V_VT(&key) = VT_BSTR;
    V_BSTR(&key) = SysAllocString(L"SALES");
    // The key differs from the name in case only, so this shows that the search ignores case. The
    // result is an index from 0, not a tree item.
    EXPECT_EQ(0, Labels().FindItem(&key));
    // Frees the string allocated above, which this test still owns after the search.
    VariantClear(&key);
    BOOL showing = Labels().LabelAt(0)->GetIsShowing();
    Click(ORV_IDC_LABELS_SHOWING);
    // Both sides are reduced to bool, so any nonzero value counts as showing.
    EXPECT_EQ(!showing, Labels().LabelAt(0)->GetIsShowing() != FALSE);
}

}  // namespace
