// The chart label page on a real control: an empty collection, Add through
// the scripted "Add Label" dialog, the attach method dialog and the Attach
// tab's description, the Font tab's enabling, and renaming a label.
#include "object_page_fixture.h"

#include "control/proppages.h"
#include "control/register.h"
#include "objects/chartlabel.h"
#include "objects/chartlabels.h"
#include "page_dialog_script.h"
#include "pages/labelspage.h"
#include "pages/labelspage_ids.h"

namespace {

COrvPropPageFactory g_factory(CLSID_OrvChartLabelPropPage, &OrvNewPropertyPage<CChartLabelPropPage>,
                              L"Chart Labels Property Page");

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
    void ChooseKind(int kind) { ChooseTab(ORV_IDC_LABELS_TABS, Impl()->FindTabByData((DWORD)kind)); }
    std::wstring ItemText(int i)
    {
        std::wstring t;
        Tree().GetItemText(i, &t);
        return t;
    }
    void AddLabel(const wchar_t* text)
    {
        dialogs.labelText = text;
        Click(ORV_IDC_LABELS_ADD);
    }
    DialogScript dialogs;
};

TEST_F(LabelsPage, WithoutLabelsOnlyTheTreeAndAddAreUsable)
{
    OpenPage();
    EXPECT_EQ(L"Chart Labels", ItemText(0));
    EXPECT_EQ(1, Tree().GetCount());
    EXPECT_TRUE(Enabled(ORV_IDC_LABELS_ADD));
    EXPECT_FALSE(Enabled(ORV_IDC_LABELS_REMOVE));
    EXPECT_FALSE(Enabled(ORV_IDC_LABELS_NAME));
    EXPECT_EQ(L" Count: 0", Text(ORV_IDC_LABELS_COUNT));
    SavePicture("labels_page_empty.png");
    ChooseKind(kLabel);
    EXPECT_FALSE(Enabled(170));
    Type(170, L"nothing");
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
    EXPECT_EQ(0, dialogs.methodShown);
    EXPECT_EQ(1, label->GetAttachMethod());
    EXPECT_EQ(L"By Coordinates:\r\nX = 10, Y = 20", Text(ORV_IDC_LABELS_ATTACH_TEXT));
    dialogs.attachMethod = 2;
    dialogs.dataX = 1.5;
    dialogs.dataY = -2;
    dialogs.dataZ = 3.25;
    Click(ORV_IDC_LABELS_ATTACH_BUTTON);
    EXPECT_EQ(L"By DataCoordinates:\r\nX = 1.5, Y = -2, Z = 3.25", Text(ORV_IDC_LABELS_ATTACH_TEXT));
    TypeAndLeave(ORV_IDC_LABELS_HORZ, L"7", ORV_IDC_LABELS_VERT);
    EXPECT_EQ(7, label->GetHorizontalOffset());
}

TEST_F(LabelsPage, TheFontTabFollowsTrueTypeAndTheAttachMethod)
{
    OpenPage();
    AddLabel(L"A");
    CChartLabel* label = Labels().LabelAt(0);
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
        ChooseKind(kGeneral);
        ChooseKind(kFont);
        for (int id : c.disabled)
            EXPECT_FALSE(Enabled(id)) << id;
        for (int id : c.enabled)
            EXPECT_TRUE(Enabled(id)) << id;
    }
    SavePicture("labels_page_font.png");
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
    EXPECT_EQ(0, Labels().FindItem(&key));
    VariantClear(&key);
    BOOL showing = Labels().LabelAt(0)->GetIsShowing();
    Click(ORV_IDC_LABELS_SHOWING);
    EXPECT_EQ(!showing, Labels().LabelAt(0)->GetIsShowing() != FALSE);
}

}  // namespace
