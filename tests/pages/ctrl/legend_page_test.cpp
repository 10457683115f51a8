// The legend page on a real control: the General tab's lists, the label
// filter, adding after the selected label through the scripted "Add Label"
// dialog, removing with the count line, the root disabling the label
// controls, and the Location tab's fixed size.
#include "object_page_fixture.h"

#include "control/proppages.h"
#include "control/register.h"
#include "objects/label.h"
#include "objects/labelcollection.h"
#include "objects/legend.h"
#include "page_dialog_script.h"
#include "pages/legendpage.h"
#include "pages/legendpage_ids.h"

namespace {

// Checks a page that edits both one object, the legend, and the ordered list of its labels. The
// General, Title and filter fields write to the legend itself, while the tree selects the label
// that the text field and Remove act on. Root is item 0 and the label at index i is item i + 1, so
// a test can follow one label through the collection, the tree and the count line. Tests that
// count labels empty the collection before the page opens, because the tree is filled then.
COrvPropPageFactory g_factory(CLSID_OrvLegendPropPage, &OrvNewPropertyPage<CLegendPropPage>,
                              L"Legend Property Page");

// Data values of the tabs; General to Image also serve as indexes into the picture names below.
enum { kGeneral = 0, kTitle = 1, kLabels = 2, kLocation = 3, kBorder = 4, kInterior = 5, kFont = 6, kImage = 7 };

}  // namespace

template <>
const CLSID& ObjectPageTest<CLegendPropPage>::PageClassId() { return CLSID_OrvLegendPropPage; }

namespace {

class LegendPage : public ObjectPageTest<CLegendPropPage> {
protected:
    CLegend& Legend() { return ctrl->Legend(); }
    CLabelCollection& Labels() { return ctrl->Legend().Labels(); }
    CLegendPropPage* Impl()
    {
        return static_cast<CLegendPropPage*>(
            reinterpret_cast<COlePropertyPage*>(GetWindowLongPtrW(window, DWLP_USER)));
    }
    COrvTree& Tree() { return Impl()->Tree(); }
    void SelectItem(int item) { SelectTreeItem(Tree(), window, ORV_IDC_LEGEND_TREE, item); }
    void ChooseKind(int kind)
    {
        // A negative result means that no tab has this kind; it is caught here before it could be
        // used as a position.
        int tab = Impl()->FindTabByData((DWORD)kind);
        ASSERT_GE(tab, 0);
        ChooseTab(ORV_IDC_LEGEND_TABS, tab);
    }
    std::wstring ItemText(int i)
    {
        std::wstring t;
        Tree().GetItemText(i, &t);
        return t;
    }
    void AddLabel(const wchar_t* text)
    {
        dialogs.labelText = text;
        Click(ORV_IDC_LEGEND_ADD);
    }
    // A copy of the texts in collection order, so one comparison checks the number, the order and
    // the content of the labels.
    std::vector<std::wstring> LabelTexts()
    {
        std::vector<std::wstring> texts;
        for (long i = 0; i < Labels().GetCount(); i++)
            texts.push_back(Labels().LabelAt(i)->GetTextString());
        return texts;
    }
    DialogScript dialogs;
};

TEST_F(LegendPage, OpensWithItsTabsAndTheLabelsTree)
{
    Labels().RemoveAll();
    OpenPage();
    EXPECT_EQ((std::vector<std::wstring>{L"General", L"Title", L"Labels", L"Location", L"Border", L"Interior",
                                         L"Font", L"Image"}),
              TabTexts(ORV_IDC_LEGEND_TABS));
    ASSERT_EQ(1, Tree().GetCount());
    EXPECT_EQ(L"Legend Labels", ItemText(0));
    EXPECT_EQ(0, Tree().GetCurrentItem());
    EXPECT_EQ(141u, Impl()->HelpContext());
    EXPECT_EQ(L" Count: 0", Text(ORV_IDC_LEGEND_COUNT));
    SavePicture("legend_page_general.png");
    // Entry 0 is empty because General was pictured on opening, and the loop starts at the title
    // tab.
    static const char* names[] = {"", "legend_page_title.png", "legend_page_labels.png",
                                  "legend_page_location.png", "legend_page_border.png",
                                  "legend_page_interior.png", "legend_page_font.png", "legend_page_image.png"};
    for (int kind = kTitle; kind <= kImage; kind++) {
        ChooseKind(kind);
        SavePicture(names[kind]);
    }
}

TEST_F(LegendPage, TheGeneralListsWriteTheLegendAndReloadTheirChoice)
{
    OpenPage();
    Pick(ORV_IDC_LEGEND_ANCHOR, L"SouthWest");
    // The control stores a value of its own for the choice, 34 here, and not the position in the
    // list.
    EXPECT_EQ(34, Legend().GetAnchor());
    Pick(ORV_IDC_LEGEND_ORIENT, L"Horizontal");
    EXPECT_EQ(2, Legend().GetOrientation());
    Pick(ORV_IDC_LEGEND_TYPE, L"Continuous");
    EXPECT_EQ(2, Legend().GetType());
    Pick(ORV_IDC_LEGEND_RANGE, L"All");
    EXPECT_EQ(2, Legend().GetDistributionRange());
    BOOL showing = Legend().GetIsShowing();
    Click(ORV_IDC_LEGEND_SHOWING);
    EXPECT_EQ(!showing, Legend().GetIsShowing() != FALSE);
    // Opening a new page on the same control shows that the lists find their entry from the stored
    // value and do not just keep the last choice.
    ClosePage();
    OpenPage();
    EXPECT_EQ(L"SouthWest", Text(ORV_IDC_LEGEND_ANCHOR));
    EXPECT_EQ(L"Horizontal", Text(ORV_IDC_LEGEND_ORIENT));
    EXPECT_EQ(L"Continuous", Text(ORV_IDC_LEGEND_TYPE));
    EXPECT_EQ(L"All", Text(ORV_IDC_LEGEND_RANGE));
}

TEST_F(LegendPage, TheTitleTextCommitsToTheLegendsTitle)
{
    OpenPage();
    ChooseKind(kTitle);
    // The text is written to the legend when the field loses the focus, here to the tab control.
    TypeAndLeave(ORV_IDC_LEGEND_TITLE, L"Heights", ORV_IDC_LEGEND_TABS);
    EXPECT_EQ(L"Heights", Legend().Text().GetTextString());
}

TEST_F(LegendPage, TheLabelFilterTakesIntegersAndAtLeastOne)
{
    OpenPage();
    ChooseKind(kLabels);
    struct Case {
        const wchar_t* typed;
        short stored;
    } cases[] = {{L"3", 3}, {L"0", 1}, {L"4", 4}, {L"-5", 1}};
    for (const Case& c : cases) {
        TypeAndLeave(ORV_IDC_LEGEND_FILTER, c.typed, ORV_IDC_LEGEND_TREE);
        EXPECT_EQ(c.stored, Legend().GetLabelFilter()) << c.typed;
        EXPECT_EQ(std::to_wstring(c.stored), Text(ORV_IDC_LEGEND_FILTER));
    }
    // Sets a value other than the minimum, so that a refused "x" can be told from one that was
    // read as 0 and raised to 1.
    TypeAndLeave(ORV_IDC_LEGEND_FILTER, L"3", ORV_IDC_LEGEND_TREE);
    TypeAndLeave(ORV_IDC_LEGEND_FILTER, L"x", ORV_IDC_LEGEND_TREE);
    pump(3);
    EXPECT_EQ(3, Legend().GetLabelFilter());
    // The complete list is compared, so raising 0 and -5 to 1 must have passed without a box.
    EXPECT_EQ((std::vector<std::wstring>{L"Please enter an integer."}), BoxTexts());
}

TEST_F(LegendPage, AddPutsTheLabelAfterTheSelectedOneAndRemoveSelectsTheNext)
{
    Labels().RemoveAll();
    OpenPage();
    ChooseKind(kLabels);
    AddLabel(L"A");
    EXPECT_EQ((std::vector<std::wstring>{L"A"}), LabelTexts());
    EXPECT_EQ(Labels().LabelAt(0), Impl()->SelectedLabel());
    EXPECT_EQ(L"A", ItemText(1));
    EXPECT_EQ(1, Tree().GetCurrentItem());
    AddLabel(L"B");
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), LabelTexts());
    // The new label became index 1 and therefore item 2, and the selection moved on to it.
    EXPECT_EQ(2, Tree().GetCurrentItem());
    EXPECT_EQ(L"B", Text(ORV_IDC_LEGEND_LABEL));
    EXPECT_EQ(L" Count: 2", Text(ORV_IDC_LEGEND_COUNT));
    // With the root selected the new label goes first.
    SelectItem(0);
    // The selected item's number is the index at which the new label goes in: 0 for the root, so C
    // lands before A and B.
    AddLabel(L"C");
    EXPECT_EQ((std::vector<std::wstring>{L"C", L"A", L"B"}), LabelTexts());
    EXPECT_EQ(1, Tree().GetCurrentItem());
    // Cancel adds nothing.
    dialogs.answer = IDCANCEL;
    Click(ORV_IDC_LEGEND_ADD);
    EXPECT_EQ(3, Labels().GetCount());
    SavePicture("legend_page_labels_added.png");

    // Item 2 is index 1, the label A in the order C, A, B.
    SelectItem(2);
    ASSERT_EQ(L"A", Impl()->SelectedLabel()->GetTextString());
    Click(ORV_IDC_LEGEND_REMOVE);
    EXPECT_EQ((std::vector<std::wstring>{L"C", L"B"}), LabelTexts());
    // The selection keeps its position, and B has moved up from item 3 into it.
    EXPECT_EQ(2, Tree().GetCurrentItem());
    EXPECT_EQ(L"B", ItemText(2));
    EXPECT_EQ(L"B", Impl()->SelectedLabel()->GetTextString());
    EXPECT_EQ(L" Count: 2", Text(ORV_IDC_LEGEND_COUNT));
    // Removing the last label selects the one before it, then the root.
    Click(ORV_IDC_LEGEND_REMOVE);
    EXPECT_EQ(1, Tree().GetCurrentItem());
    EXPECT_EQ(L" Count: 1", Text(ORV_IDC_LEGEND_COUNT));
    Click(ORV_IDC_LEGEND_REMOVE);
    EXPECT_EQ(0, Labels().GetCount());
    EXPECT_EQ(0, Tree().GetCurrentItem());
    // With the root selected there is no label, and the page reports null; callers have to allow
    // for that.
    EXPECT_EQ(nullptr, Impl()->SelectedLabel());
    EXPECT_EQ(L" Count: 0", Text(ORV_IDC_LEGEND_COUNT));
}

TEST_F(LegendPage, EditingTheLabelTextRenamesItsItem)
{
    Labels().RemoveAll();
    OpenPage();
    ChooseKind(kLabels);
    AddLabel(L"Low");
    // One commit changes two places: the label in the collection and the caption of its tree item.
    TypeAndLeave(ORV_IDC_LEGEND_LABEL, L"High", ORV_IDC_LEGEND_TREE);
    EXPECT_EQ(L"High", Labels().LabelAt(0)->GetTextString());
    EXPECT_EQ(L"High", ItemText(1));
}

TEST_F(LegendPage, TheRootDisablesTheLabelTextAndRemove)
{
    Labels().RemoveAll();
    OpenPage();
    ChooseKind(kLabels);
    // Adding selects the new label, which is what enables the text field and Remove for the two
    // checks that follow.
    AddLabel(L"A");
    EXPECT_TRUE(Enabled(ORV_IDC_LEGEND_LABEL));
    EXPECT_TRUE(Enabled(ORV_IDC_LEGEND_REMOVE));
    SelectItem(0);
    for (int id : {ORV_IDC_LEGEND_LABEL, ORV_IDC_LEGEND_LABEL_TEXT, ORV_IDC_LEGEND_REMOVE})
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {ORV_IDC_LEGEND_TREE, ORV_IDC_LEGEND_ADD, ORV_IDC_LEGEND_FILTER})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(L"", Text(ORV_IDC_LEGEND_LABEL));
    SavePicture("legend_page_root.png");
    // Typing into the disabled text commits nothing.
    Type(ORV_IDC_LEGEND_LABEL, L"typed");
    // The focus notice is sent by hand, because a disabled field cannot lose the focus. With the
    // root selected there is no label to write to, so A must keep its text.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(ORV_IDC_LEGEND_LABEL, EN_KILLFOCUS), (LPARAM)Item(ORV_IDC_LEGEND_LABEL));
    EXPECT_EQ(L"A", Labels().LabelAt(0)->GetTextString());
}

TEST_F(LegendPage, TheLocationTabKeepsTheSizeDefault)
{
    OpenPage();
    ChooseKind(kLocation);
    // Nothing is typed or clicked on this tab, so the two checks and the four disabled controls
    // are the state the page itself gives it.
    EXPECT_FALSE(Enabled(185));
    EXPECT_FALSE(Enabled(186));
    EXPECT_TRUE(Checked(189));
    EXPECT_TRUE(Checked(190));
    EXPECT_FALSE(Enabled(180));
    EXPECT_FALSE(Enabled(181));
}

}  // namespace
