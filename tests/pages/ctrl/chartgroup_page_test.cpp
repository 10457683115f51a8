// The chart group page on a real control: its tabs by chart type and by
// the editor elements shown at run time, the General switches, the Data tab
// with its layouts, counts, files and data dialogs (run modeless through
// the page's modal-dialog seam by a script), the labels with Add and
// Remove, the elevation colours, the data path, and a control whose chart
// group cannot be had.
#include "object_page_fixture.h"

#include <functional>

#include "control/proppages.h"
#include "objects/bar.h"
#include "objects/chartgroup.h"
#include "objects/surface.h"
#include "pages/addchartlabel.h"
#include "pages/adddialog_ids.h"
#include "pages/chartgrouppage.h"
#include "pages/datatabledlg.h"
#include "pages/enterdatadlg.h"
#include "pages/enterseriesdlg.h"
#include "pages/smoothdlg.h"

namespace {

// A global, constructed before main, so that the page class can be created by its CLSID in every
// test, including the one that calls the class factory itself.
COrvPropPageFactory g_factory(CLSID_OrvChartGroupPropPage, &OrvNewPropertyPage<CChartGroupPropPage>,
                              L"JqPlexa8.ChartGroupPropPage");

// What the page's modal dialogs and file dialogs do in a test.
struct Script {
    std::function<void(COrvDialog*)> dialog;  // run on the open dialog; it ends it or the dialog is cancelled
    std::wstring file;                        // the file chosen ("" cancels)
    int dialogs = 0;
    // The seam callbacks capture nothing, so this pointer is how they reach the script of the
    // running test. It is returned by reference so that SetUp can set it and TearDown clear it.
    static Script*& current()
    {
        static Script* s = nullptr;
        return s;
    }
};

// The tabs that do not depend on the chart type. Tabs of a type come after them.
const std::vector<std::wstring> kFixed = {L"General", L"Data", L"Labels", L"Elevation", L"Internet"};

// Works on its own copy of the names, so kFixed is never changed.
std::vector<std::wstring> With(std::vector<std::wstring> names, std::initializer_list<const wchar_t*> more)
{
    for (const wchar_t* m : more)
        names.push_back(m);
    return names;
}

}  // namespace

template <>
const CLSID& ObjectPageTest<CChartGroupPropPage>::PageClassId() { return CLSID_OrvChartGroupPropPage; }

class ChartGroupPage : public ObjectPageTest<CChartGroupPropPage> {
protected:
    void SetUp() override
    {
        // The base goes first: the seams read below are then the fixture's own, and only three of
        // them are replaced. Message boxes and the colour chooser stay with the recorder.
        ObjectPageTest<CChartGroupPropPage>::SetUp();
        Script::current() = &script;
        OrvPageSeams s = OrvGetPageSeams();
        // Plays the part of a modal run. The real dialog is created without a loop of its own, the
        // script drives it, and its result goes back to the page as if the user had closed it.
        s.doModal = [](COrvPageDialog* d, HWND owner) -> INT_PTR {
            Script& sc = *Script::current();
            sc.dialogs++;
            COrvDialog* dialog = dynamic_cast<COrvDialog*>(d);
            if (!dialog)
                return IDCANCEL;
            dialog->Create(owner, false);
            // A dialog may end itself while it opens; the script then has nothing left to act on.
            if (dialog->IsEnded())
                return dialog->Result();
            if (sc.dialog)
                sc.dialog(dialog);
            // Reached with the dialog open when there is no script, or when the dialog refused the
            // script's OK. It is cancelled, so the page gets a result in every case.
            if (!dialog->IsEnded())
                dialog->EndDialog(IDCANCEL);
            return dialog->Result();
        };
        s.getOpenFileName = [](OPENFILENAMEW* ofn) -> BOOL { return Choose(ofn); };
        s.getSaveFileName = [](OPENFILENAMEW* ofn) -> BOOL { return Choose(ofn); };
        OrvSetPageSeams(s);
    }
    void TearDown() override
    {
        // The base goes first, while the script can still be reached by anything the clean-up sets
        // off.
        ObjectPageTest<CChartGroupPropPage>::TearDown();
        Script::current() = nullptr;
    }
    static BOOL Choose(OPENFILENAMEW* ofn)
    {
        const std::wstring& f = Script::current()->file;
        if (f.empty())
            return FALSE;
        // lstrcpynW cuts a name that is too long for the caller's buffer and still terminates it.
        lstrcpynW(ofn->lpstrFile, f.c_str(), (int)ofn->nMaxFile);
        return TRUE;
    }

    CChartGroup& Group() { return ctrl->ChartGroups().Group(); }
    // Gets the page object behind the window. The stored pointer is cast back to COlePropertyPage
    // before the dynamic_cast; going straight to the derived type would skip the adjustment a base
    // pointer may need.
    CChartGroupPropPage* Impl()
    {
        return dynamic_cast<CChartGroupPropPage*>(
            reinterpret_cast<COlePropertyPage*>(GetWindowLongPtrW(window, DWLP_USER)));
    }
    // Finds a tab by the kind kept in its data, not by position, since positions change with the
    // chart type and with hidden elements. Gives -1 when the kind has no tab.
    int TabOf(DWORD kind)
    {
        COrvTabs tabs = Tabs(ORV_IDC_CG_TABS);
        for (int i = 0; i < tabs.GetTabCount(); ++i) {
            DWORD d = 0;
            if (tabs.GetTabData(i, &d) && d == kind)
                return i;
        }
        return -1;
    }
    void Select(DWORD kind)
    {
        int tab = TabOf(kind);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_GE(tab, 0) << kind;
        ChooseTab(ORV_IDC_CG_TABS, tab);
    }
    // The user goes to another tab and back: the tab loads again.
    void Reload(DWORD kind)
    {
        // General cannot be its own detour, so it goes by way of Labels, while all others go by
        // way of General.
        Select(kind == ORV_CGTAB_GENERAL ? ORV_CGTAB_LABELS : ORV_CGTAB_GENERAL);
        Select(kind);
    }
    // The user picks a tree item: the tree tells the page.
    void PickTreeItem(int treeId, int item)
    {
        COrvTree tree;
        tree.Attach(Item(treeId));
        tree.SetCurrentItem(item);
        // The notification is built by hand, with the item's index in lParam, and carries the same
        // code as the tree's own.
        NMTREEVIEWW n = {};
        n.hdr.hwndFrom = Item(treeId);
        n.hdr.idFrom = treeId;
        n.hdr.code = (UINT)ORV_TREEN_SELCHANGED;
        n.itemNew.lParam = item;
        SendMessageW(window, WM_NOTIFY, treeId, (LPARAM)&n);
        pump(1);
    }
    std::wstring TreeText(int treeId, int item)
    {
        COrvTree tree;
        tree.Attach(Item(treeId));
        std::wstring text;
        tree.GetItemText(item, &text);
        return text;
    }
    // Chooses by position where Pick goes by text. CB_SETCURSEL does not notify, so the user's
    // CBN_SELENDOK is sent after it.
    void PickIndex(int id, int index)
    {
        SendMessageW(Item(id), CB_SETCURSEL, index, 0);
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), (LPARAM)Item(id));
        pump(1);
    }
    // Typed and left: the edit tells the page it lost the focus.
    void Field(int id, const wchar_t* text)
    {
        Type(id, text);
        // The focus stays where it is: only the notification is sent, so this works for a control
        // that could not take the focus.
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), (LPARAM)Item(id));
        pump(2);  // deferred messages
    }
    // Goes to the page and not to the button, so the handler runs even if the button is disabled.
    // The test without a chart group relies on that.
    void Press(int id)
    {
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)Item(id));
        pump(1);
    }
    // Counts the reports that everything changed since the fixture began. Tests compare a count
    // taken before a step with one taken after it.
    int AllChanged() const
    {
        int n = 0;
        for (DISPID id : notify.m_changed)
            n += id == DISPID_UNKNOWN;
        return n;
    }

    Script script;
};

TEST_F(ChartGroupPage, TabsFollowTheChartType)
{
    Group().SetChartType(1);
    OpenPage();
    EXPECT_EQ(TabTexts(ORV_IDC_CG_TABS), With(kFixed, {L"Bar", L"Bar Colors"}));
    SavePicture("chartgroup_page_general.png");

    // The two Bar tabs must give way to the one Surface tab, while General stays current and its
    // controls stay visible.
    PickIndex(ORV_IDC_CG_CHARTTYPE, 0);  // Surface
    EXPECT_EQ(Group().GetChartType(), 0);
    EXPECT_EQ(TabTexts(ORV_IDC_CG_TABS), With(kFixed, {L"Surface"}));
    EXPECT_EQ(Tabs(ORV_IDC_CG_TABS).GetCurrentTab(), 0);
    EXPECT_TRUE(Visible(ORV_IDC_CG_CHARTTYPE));
    // 214 is a control of the Surface tab. That tab has just been added but not chosen, so the
    // control must still be hidden.
    EXPECT_FALSE(Visible(214));

    PickIndex(ORV_IDC_CG_CHARTTYPE, 2);  // Scatter
    EXPECT_EQ(TabTexts(ORV_IDC_CG_TABS), With(kFixed, {L"Scatter"}));
    Select(ORV_CGTAB_SCATTER);
    EXPECT_TRUE(Visible(ORV_IDC_CG_HASDROPLINES));
    EXPECT_FALSE(Visible(ORV_IDC_CG_CHARTTYPE));
    SavePicture("chartgroup_page_scatter.png");
    // Read first, so the test holds whatever the starting state is.
    BOOL drop = Group().Elevation().GetHasDropLines();
    Click(ORV_IDC_CG_HASDROPLINES);
    EXPECT_EQ(Group().Elevation().GetHasDropLines() != FALSE, drop == FALSE);
}

TEST_F(ChartGroupPage, ChartTypeTabsShowTheirControls)
{
    for (short type : {0, 1}) {
        Group().SetChartType(type);
        OpenPage();
        for (DWORD kind : type == 0 ? std::vector<DWORD>{ORV_CGTAB_SURFACE}
                                    : std::vector<DWORD>{ORV_CGTAB_BAR, ORV_CGTAB_BAR_COLORS}) {
            Select(kind);
            // One control stands for each tab: 214 for Surface, 259 for Bar and 266 for Bar
            // Colors.
            int shown = kind == ORV_CGTAB_SURFACE ? 214 : kind == ORV_CGTAB_BAR ? 259 : 266;
            EXPECT_TRUE(Visible(shown)) << kind;
            EXPECT_FALSE(Visible(ORV_IDC_CG_CHARTTYPE)) << kind;
        }
        // The page is closed between the types, because the next round opens a new one.
        ClosePage();
    }
}

TEST_F(ChartGroupPage, GeneralSwitchesWriteAtOnce)
{
    OpenPage();
    CChartGroup& g = Group();
    struct Case { int id; std::function<BOOL()> read; };
    // Each switch comes with a reader of the property behind it, so the check on the page and the
    // chart's own state are compared before and after the click.
    const Case cases[] = {
        {ORV_IDC_CG_ISCONTOURED, [&] { return g.Contour().GetIsContoured(); }},
        {ORV_IDC_CG_ISZONED, [&] { return g.Contour().GetIsZoned(); }},
        {ORV_IDC_CG_ISMESHED, [&] { return g.Elevation().GetIsMeshed(); }},
        {ORV_IDC_CG_ISSHADED, [&] { return g.Elevation().GetIsShaded(); }},
        {ORV_IDC_CG_ISTRANSPARENT, [&] { return g.Elevation().GetIsTransparent(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        BOOL before = c.read();
        EXPECT_EQ(Checked(c.id), before != FALSE);
        Click(c.id);
        EXPECT_EQ(c.read() != FALSE, before == FALSE);
        EXPECT_EQ(Checked(c.id), before == FALSE);
    }
    // Both methods are chosen in turn, so at least one of the two choices is a real change,
    // whichever was set at the start.
    Pick(ORV_IDC_CG_ZONEMETHOD, L"Contours");
    EXPECT_EQ(g.Contour().GetZoneMethod(), 0);
    Pick(ORV_IDC_CG_ZONEMETHOD, L"Cells");
    EXPECT_EQ(g.Contour().GetZoneMethod(), 1);
    EXPECT_EQ(S_OK, page->IsPageDirty());
}

// Layouts count from 1 in the data (1 Grid, 2 IrGrid, 3 Point) and from 0 in the combo, so a combo
// index of 0 below means layout 1.
TEST_F(ChartGroupPage, LayoutChanges)
{
    OpenPage();
    Select(ORV_CGTAB_DATA);
    CData* elevation = Group().ElevationData();
    ASSERT_EQ(elevation->GetRowCount(), 20);
    SavePicture("chartgroup_page_data.png");

    // Contour data cannot be point data: nothing asked, nothing changed.
    PickTreeItem(ORV_IDC_CG_DATA_TREE, 1);
    // Cleared so that the check after the choice speaks for that choice alone.
    seams.boxes.clear();
    Pick(ORV_IDC_CG_LAYOUT, L"Point");
    EXPECT_TRUE(seams.boxes.empty());
    EXPECT_EQ(Group().ContourData()->GetLayout(), 1);

    // Elevation data: Grid to Point asks; No keeps the grid and its data.
    PickTreeItem(ORV_IDC_CG_DATA_TREE, 0);
    seams.box_answer = IDNO;
    Pick(ORV_IDC_CG_LAYOUT, L"Point");
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{
                              L"Data conversion not provided. Changing layouts will erase all data.\r\nDo you wish "
                              L"to continue?"}));
    EXPECT_EQ(elevation->GetLayout(), 1);
    EXPECT_EQ(elevation->GetRowCount(), 20);
    // After No the combo must go back from Point to Grid, or it would show a layout the data does
    // not have.
    EXPECT_EQ(SendMessageW(Item(ORV_IDC_CG_LAYOUT), CB_GETCURSEL, 0, 0), 0);

    // Between the grids nothing is asked and the values stay.
    seams.boxes.clear();
    // One cell is enough to tell a conversion between the grids from an erased and rebuilt grid.
    double v = elevation->GetDataValue(2, 3);
    Pick(ORV_IDC_CG_LAYOUT, L"IrGrid");
    EXPECT_TRUE(seams.boxes.empty());
    EXPECT_EQ(elevation->GetLayout(), 2);
    EXPECT_EQ(elevation->GetDataValue(2, 3), v);

    // Point to Grid, Yes: a grid, the data erased.
    elevation->ChangeLayout(3);
    // Two series give the data something to lose. The layout was changed on the object, while the
    // combo still showed IrGrid, so the page has to go by the data to know that it must ask.
    elevation->SetNumSeries(2);
    seams.box_answer = IDYES;
    Pick(ORV_IDC_CG_LAYOUT, L"Grid");
    EXPECT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(elevation->GetLayout(), 1);
    EXPECT_EQ(elevation->GetNumSeries(), 0);
    // Yes leaves an empty grid: no series carried over and no rows made up.
    EXPECT_EQ(elevation->GetRowCount(), 0);
}

TEST_F(ChartGroupPage, CountsAndTheCurrentSeries)
{
    OpenPage();
    Select(ORV_CGTAB_DATA);
    CData* data = Group().ElevationData();
    EXPECT_EQ(Text(ORV_IDC_CG_ROWS_LABEL), L"&RowCount");
    EXPECT_EQ(Text(ORV_IDC_CG_ROWS), L"20");
    Field(ORV_IDC_CG_ROWS, L"30");
    EXPECT_EQ(data->GetRowCount(), 30);
    // A negative count is dropped without a message and the old number shown again. The check
    // after "x" finds a single box, so none came from here.
    Field(ORV_IDC_CG_ROWS, L"-1");
    EXPECT_EQ(data->GetRowCount(), 30);
    EXPECT_EQ(Text(ORV_IDC_CG_ROWS), L"30");
    Field(ORV_IDC_CG_COLUMNS, L"7");
    EXPECT_EQ(data->GetColumnCount(), 7);
    // No integer at all, which is answered with a message instead of being ignored.
    Field(ORV_IDC_CG_ROWS, L"x");
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"Please enter an integer."}));

    data->ChangeLayout(3);
    data->SetNumSeries(3);
    // The layout changed behind the page, so the tab is loaded again. The same two fields now
    // serve the series count and the current series.
    Reload(ORV_CGTAB_DATA);
    EXPECT_EQ(Text(ORV_IDC_CG_ROWS_LABEL), L"&NumSeries");
    EXPECT_EQ(Text(ORV_IDC_CG_COLUMNS_LABEL), L"&CurrentSeries");
    EXPECT_EQ(Text(ORV_IDC_CG_ROWS), L"3");
    // With three series only 1 to 3 can be current. 0, 4 and -2 fall outside, so series 1 stays
    // and its number is shown again.
    for (const wchar_t* ignored : {L"0", L"4", L"-2"}) {
        Field(ORV_IDC_CG_COLUMNS, ignored);
        EXPECT_EQ(Impl()->CurrentSeries(), 1);
        EXPECT_EQ(Text(ORV_IDC_CG_COLUMNS), L"1");
    }
    Field(ORV_IDC_CG_COLUMNS, L"2");
    EXPECT_EQ(Impl()->CurrentSeries(), 2);
    // In this layout the first field sets the number of series, not rows.
    Field(ORV_IDC_CG_ROWS, L"5");
    EXPECT_EQ(data->GetNumSeries(), 5);
}

TEST_F(ChartGroupPage, DataButtonsNeedValues)
{
    const int buttons[] = {ORV_IDC_CG_SMOOTH, ORV_IDC_CG_EDIT_DATA, ORV_IDC_CG_EDIT_ROW, ORV_IDC_CG_EDIT_COLUMN,
                           ORV_IDC_CG_ENTER_DATA};
    OpenPage();
    Select(ORV_CGTAB_DATA);
    for (int id : buttons)
        EXPECT_TRUE(Enabled(id)) << id;
    PickTreeItem(ORV_IDC_CG_DATA_TREE, 1);  // the contour data: 0 x 0
    ASSERT_EQ(Group().ContourData()->GetRowCount(), 0);
    for (int id : buttons)
        EXPECT_FALSE(Enabled(id)) << id;
    // Loading needs no values to begin with; it is how empty data gets some.
    EXPECT_TRUE(Enabled(ORV_IDC_CG_LOAD));

    // An irregular grid of one row has no row spacing to edit.
    CData* contour = Group().ContourData();
    contour->ChangeLayout(2);
    // A spacing lies between two neighbours: one row has none, four columns have three. Editing
    // the columns therefore stays possible.
    contour->SetRowCount(1);
    contour->SetColumnCount(4);
    Reload(ORV_CGTAB_DATA);
    EXPECT_FALSE(Enabled(ORV_IDC_CG_EDIT_ROW));
    EXPECT_TRUE(Enabled(ORV_IDC_CG_EDIT_COLUMN));
    EXPECT_TRUE(Enabled(ORV_IDC_CG_EDIT_DATA));

    // Point data: Enter Data needs a series; spacings are not edited.
    PickTreeItem(ORV_IDC_CG_DATA_TREE, 0);
    CData* elevation = Group().ElevationData();
    // Fresh point data has no series, so there is nothing to enter into. One series is enough,
    // even before it has a point.
    elevation->ChangeLayout(3);
    Reload(ORV_CGTAB_DATA);
    EXPECT_FALSE(Enabled(ORV_IDC_CG_ENTER_DATA));
    elevation->SetNumSeries(1);
    Reload(ORV_CGTAB_DATA);
    EXPECT_TRUE(Enabled(ORV_IDC_CG_ENTER_DATA));
    EXPECT_FALSE(Enabled(ORV_IDC_CG_EDIT_DATA));
    EXPECT_FALSE(Enabled(ORV_IDC_CG_EDIT_ROW));
}

TEST_F(ChartGroupPage, SmoothRunsOnceWithTheWeightGiven)
{
    OpenPage();
    Select(ORV_CGTAB_DATA);
    CData* data = Group().ElevationData();
    double before = data->GetDataValue(5, 5);
    // The count goes up when the data is rebuilt, so it shows whether, and how often, smoothing
    // ran.
    long builds = data->GetBuildCount();
    script.dialog = [](COrvDialog* d) {
        SetWindowTextW(d->Item(ORV_IDC_SMOOTH_WEIGHT), L"1.5");
        // A bare IDOK is a complete click message, as BN_CLICKED is 0.
        SendMessageW(d->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        // 1.5 lies outside 0 to 1, so the dialog stays open. The seam then cancels it, and the
        // data must be untouched.
        EXPECT_FALSE(d->IsEnded());
    };
    Press(ORV_IDC_CG_SMOOTH);
    EXPECT_EQ(script.dialogs, 1);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"Please enter a number between 0 and 1."}));
    EXPECT_EQ(data->GetBuildCount(), builds);
    EXPECT_EQ(data->GetDataValue(5, 5), before);
    script.dialog = [](COrvDialog* d) {
        SetWindowTextW(d->Item(ORV_IDC_SMOOTH_WEIGHT), L"0.5");
        SendMessageW(d->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    };
    Press(ORV_IDC_CG_SMOOTH);
    // Exactly one rebuild: the page must not smooth or rebuild again after the dialog has done its
    // work.
    EXPECT_EQ(data->GetBuildCount(), builds + 1);
    EXPECT_NE(data->GetDataValue(5, 5), before);
}

TEST_F(ChartGroupPage, EditDataRunsTheTableEditorOnTheEditedData)
{
    OpenPage();
    Select(ORV_CGTAB_DATA);
    script.dialog = [](COrvDialog* d) {
        auto* table = dynamic_cast<CDataTableDlg*>(d);
        ASSERT_NE(table, nullptr);
        // The table edits a cell in an Edit window that is a child of its grid.
        HWND editor = FindWindowExW(table->Grid(), nullptr, L"Edit", nullptr);
        // Sent as single characters, so the cell editor goes through its handling of keys and not
        // through a text set from outside.
        for (char ch : std::string("7.5"))
            SendMessageA(editor, WM_CHAR, (WPARAM)ch, 0);
        SendMessageW(d->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ORV_IDC_TABLE_OK, BN_CLICKED),
                     (LPARAM)d->Item(ORV_IDC_TABLE_OK));
    };
    Press(ORV_IDC_CG_EDIT_DATA);
    // The editor opens on the first cell, and rows and columns count from 1.
    EXPECT_EQ(Group().ElevationData()->GetDataValue(1, 1), 7.5);
    EXPECT_EQ(S_OK, page->IsPageDirty());
}

// The table editor's Apply changes the data even when the editor is then
// cancelled: the page is marked changed; a plain Cancel leaves it clean.
TEST_F(ChartGroupPage, ApplyThenCancelInTheTableEditorMarksThePageChanged)
{
    struct Case {
        bool apply;
        double stored;
        HRESULT dirty;
    };
    OpenPage();
    Select(ORV_CGTAB_DATA);
    const double before = Group().ElevationData()->GetDataValue(1, 1);
    ASSERT_EQ(S_FALSE, page->IsPageDirty());
    // The plain Cancel must come first. After Apply the data holds 7.5 and the page is marked
    // changed, so the other order would prove nothing.
    for (const Case& c : {Case{false, before, S_FALSE}, Case{true, 7.5, S_OK}}) {
        SCOPED_TRACE(c.apply ? "Apply, then Cancel" : "Cancel");
        script.dialog = [&](COrvDialog* d) {
            auto* table = dynamic_cast<CDataTableDlg*>(d);
            ASSERT_NE(table, nullptr);
            HWND editor = FindWindowExW(table->Grid(), nullptr, L"Edit", nullptr);
            for (char ch : std::string("7.5"))
                SendMessageA(editor, WM_CHAR, (WPARAM)ch, 0);
            // IDOK is not this editor's OK button, which has an id of its own. It is what a dialog
            // gets for the Enter key, and the editor must stay open and leave the data alone, as
            // the plain Cancel case shows.
            SendMessageW(d->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            if (c.apply)
                SendMessageW(d->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ORV_IDC_TABLE_APPLY, BN_CLICKED),
                             (LPARAM)d->Item(ORV_IDC_TABLE_APPLY));
            SendMessageW(d->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ORV_IDC_TABLE_CANCEL, BN_CLICKED),
                         (LPARAM)d->Item(ORV_IDC_TABLE_CANCEL));
        };
        Press(ORV_IDC_CG_EDIT_DATA);
        EXPECT_EQ(Group().ElevationData()->GetDataValue(1, 1), c.stored);
        EXPECT_EQ(c.dirty, page->IsPageDirty());
    }
}

TEST_F(ChartGroupPage, LoadFailureIsShownAndReportsNothing)
{
    OpenPage();
    Select(ORV_CGTAB_DATA);
    // Taken before the load, because only what the failed load adds is of interest.
    int changed = AllChanged();
    script.file = L"C:\\no\\such\\file.dat";
    Press(ORV_IDC_CG_LOAD);
    EXPECT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(AllChanged(), changed);
    EXPECT_EQ(S_FALSE, page->IsPageDirty());
    // The old data must survive a load that fails, with its 20 rows.
    EXPECT_EQ(Group().ElevationData()->GetRowCount(), 20);
}

TEST_F(ChartGroupPage, SaveAndLoadTheDataFile)
{
    OpenPage();
    Select(ORV_CGTAB_DATA);
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    // The folder's name has a dot in it while the file's has none. An extension search over the
    // whole path would take the folder's for the file's and add no ".dat".
    std::wstring dir = std::wstring(tmp) + L"plexa.pages";
    CreateDirectoryW(dir.c_str(), nullptr);
    std::wstring written = dir + L"\\surface.dat";
    // Clears away what an earlier run may have left, so that finding the file below proves that
    // this save wrote it.
    DeleteFileW(written.c_str());
    script.file = dir + L"\\surface";  // a dot in the folder does not count
    Press(ORV_IDC_CG_SAVE);
    ASSERT_NE(GetFileAttributesW(written.c_str()), INVALID_FILE_ATTRIBUTES);

    // The elevation data was saved, but the contour data is loaded. It starts empty, so its 20
    // rows can only come from the file.
    PickTreeItem(ORV_IDC_CG_DATA_TREE, 1);
    int changed = AllChanged();
    script.file = written;
    Press(ORV_IDC_CG_LOAD);
    EXPECT_TRUE(seams.boxes.empty());
    EXPECT_EQ(Group().ContourData()->GetRowCount(), 20);
    // One load makes one report, not one for each property it changed.
    EXPECT_EQ(AllChanged(), changed + 1);
    EXPECT_EQ(Text(ORV_IDC_CG_ROWS), L"20");
    DeleteFileW(written.c_str());
    // Comes after the file is deleted, since only an empty folder can be removed.
    RemoveDirectoryW(dir.c_str());
}

TEST_F(ChartGroupPage, ElevationColors)
{
    OpenPage();
    Select(ORV_CGTAB_ELEVATION);
    EXPECT_EQ(TreeText(ORV_IDC_CG_ELEV_TREE, 2), L"ShadedTopColor");
    SavePicture("chartgroup_page_elevation.png");
    PickTreeItem(ORV_IDC_CG_ELEV_TREE, 2);
    TypeAndLeave(ORV_IDC_CG_ELEV_RGB, L"#00ff00", ORV_IDC_CG_ELEV_NAME);
    // Green is 0x00FF00 in both byte orders. The blue further down shows the order used: #0000ff
    // is stored as 0xFF0000.
    EXPECT_EQ(Group().Elevation().GetShadedTopColor(), 0x00FF00);
    EXPECT_EQ(Text(ORV_IDC_CG_ELEV_RGB), L"#00ff00");
    EXPECT_EQ(Rgb(0x00FF00), SwatchPixel(ORV_IDC_CG_ELEV_SWATCH));
    long meshTop = Group().Elevation().GetMeshTopColor();
    PickTreeItem(ORV_IDC_CG_ELEV_TREE, 0);
    // Choosing another item loads that item's colour into the field. The next check makes sure
    // that loading does not write to it.
    EXPECT_NE(Text(ORV_IDC_CG_ELEV_RGB), L"#00ff00");
    EXPECT_EQ(Group().Elevation().GetMeshTopColor(), meshTop);
    seams.color = RGB(0, 0, 255);
    Press(ORV_IDC_CG_ELEV_SWATCH);
    EXPECT_EQ(Group().Elevation().GetMeshTopColor(), 0xFF0000);
    // The chooser writes to the item selected now; the one edited before keeps its green.
    EXPECT_EQ(Group().Elevation().GetShadedTopColor(), 0x00FF00);
}

TEST_F(ChartGroupPage, LabelsAddTextAndRemove)
{
    CChartGroup& g = Group();
    for (const wchar_t* t : {L"A", L"B", L"C"}) {
        // Add hands back a reference that the caller owns, so it is released; the collection keeps
        // the label.
        if (IDispatch* made = g.RowLabels().Add(t, nullptr))
            made->Release();
    }
    OpenPage();
    Select(ORV_CGTAB_LABELS);
    EXPECT_EQ(TreeText(ORV_IDC_CG_LABEL_TREE, 0), L"Row Labels");
    // The tree runs heading, A, B, C, heading: items 0 to 4. A row label's item is therefore its
    // index in the collection plus one.
    EXPECT_EQ(TreeText(ORV_IDC_CG_LABEL_TREE, 2), L"B");
    EXPECT_EQ(TreeText(ORV_IDC_CG_LABEL_TREE, 4), L"Column Labels");
    // A heading is selected, and a heading cannot be removed.
    EXPECT_FALSE(Enabled(ORV_IDC_CG_LABEL_REMOVE));
    EXPECT_EQ(Text(ORV_IDC_CG_LABEL_COUNT), L" Count: 3");

    PickTreeItem(ORV_IDC_CG_LABEL_TREE, 2);  // label 2
    EXPECT_TRUE(Enabled(ORV_IDC_CG_LABEL_REMOVE));
    EXPECT_EQ(Text(ORV_IDC_CG_LABEL_TEXT), L"B");
    SavePicture("chartgroup_page_labels.png");
    script.dialog = [](COrvDialog* d) {
        SetWindowTextW(d->Item(ORV_IDC_CHART_LABEL_TEXT), L"Q1");
        SendMessageW(d->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    };
    Press(ORV_IDC_CG_LABEL_ADD);
    ASSERT_EQ(g.RowLabels().GetCount(), 4);
    // The new label goes in after the selected one: A, B, Q1, C. It becomes the current item, at 3
    // in the tree and 2 in the collection.
    EXPECT_EQ(g.RowLabels().LabelAt(2)->GetTextString(), L"Q1");
    COrvTree tree;
    tree.Attach(Item(ORV_IDC_CG_LABEL_TREE));
    EXPECT_EQ(tree.GetCurrentItem(), 3);
    EXPECT_EQ(TreeText(ORV_IDC_CG_LABEL_TREE, 3), L"Q1");
    EXPECT_EQ(Text(ORV_IDC_CG_LABEL_COUNT), L" Count: 4");

    Field(ORV_IDC_CG_LABEL_TEXT, L"Q2");
    EXPECT_EQ(g.RowLabels().LabelAt(2)->GetTextString(), L"Q2");
    EXPECT_EQ(TreeText(ORV_IDC_CG_LABEL_TREE, 3), L"Q2");

    Press(ORV_IDC_CG_LABEL_REMOVE);
    ASSERT_EQ(g.RowLabels().GetCount(), 3);
    // C moves up into the gap and becomes current, so the selection stays at item 3.
    EXPECT_EQ(g.RowLabels().LabelAt(2)->GetTextString(), L"C");
    EXPECT_EQ(tree.GetCurrentItem(), 3);
    EXPECT_EQ(TreeText(ORV_IDC_CG_LABEL_TREE, 3), L"C");
    EXPECT_EQ(Text(ORV_IDC_CG_LABEL_COUNT), L" Count: 3");

    // The column branch: Add with no label selected appends.
    PickTreeItem(ORV_IDC_CG_LABEL_TREE, 4);
    // The script from above is still set, so this label is "Q1" too. The count shown is now that
    // of the column labels.
    Press(ORV_IDC_CG_LABEL_ADD);
    ASSERT_EQ(g.ColumnLabels().GetCount(), 1);
    EXPECT_EQ(Text(ORV_IDC_CG_LABEL_COUNT), L" Count: 1");
}

TEST_F(ChartGroupPage, InternetTabDataPath)
{
    OpenPage();
    Select(ORV_CGTAB_INTERNET);
    SavePicture("chartgroup_page_internet.png");
    // Leaving the field is enough to store the path, just as it was typed.
    Field(ORV_IDC_CG_DATAPATH, L"http://example.invalid/data.dat");
    EXPECT_EQ(Group().ElevationData()->GetDataPath(), L"http://example.invalid/data.dat");
}

class ChartGroupPageAtRunTime : public ChartGroupPage {
protected:
    // Set in the constructor, which runs before SetUp, so the control is in user mode from the
    // start.
    ChartGroupPageAtRunTime() { userMode = true; }
};

TEST_F(ChartGroupPageAtRunTime, HiddenElementsTakeTheirTabs)
{
    // Hiding elements works on two levels: the Internet tab goes as a whole, while the Smooth
    // button goes from a Data tab that stays.
    ctrl->ShowChartEditorElement(85, FALSE);
    ctrl->ShowChartEditorElement(343, FALSE);
    OpenPage();
    EXPECT_EQ(TabTexts(ORV_IDC_CG_TABS), (std::vector<std::wstring>{L"General", L"Data", L"Labels", L"Elevation",
                                                                     L"Surface"}));
    EXPECT_FALSE(Visible(ORV_IDC_CG_DATAPATH));
    Select(ORV_CGTAB_DATA);
    // The field of the missing tab must not turn up on another one either.
    EXPECT_FALSE(Visible(ORV_IDC_CG_DATAPATH));
    EXPECT_FALSE(Visible(ORV_IDC_CG_SMOOTH));
    EXPECT_TRUE(Visible(ORV_IDC_CG_LOAD));
}

// A control whose ChartGroups cannot be had: the page binds nothing and
// edits nothing.
class NoGroupsControl : public IOrvPageControl, public IDispatch {
public:
    // Both bases derive from IUnknown, so one of them has to answer for it every time, as COM
    // tells objects apart by that pointer. No count is raised, because this object does not count
    // references.
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOrvPageControl))
            *out = static_cast<IOrvPageControl*>(this);
        else if (IsEqualIID(iid, IID_IDispatch))
            *out = static_cast<IDispatch*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    // Fixed answers: the object lives on the test's stack, so a Release must never delete it.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // Neither names nor members are known here, so a page that asks through IDispatch is turned
    // down at either step.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }
    bool RegisterPage(COrvOlePropertyPage*) override { return true; }
    void UnregisterPage(COrvOlePropertyPage*) override {}
    int RegisteredPageCount() override { return 0; }
    POINT GetFramePosition() override { return {(LONG)0x80000000, (LONG)0x80000000}; }
    void SetFramePosition(POINT) override {}
    bool IsBatched() override { return false; }
    void SetPendingChange(bool) override {}
    void ApplyPendingChanges() override {}
    void NotifyAllPropertiesChanged() override {}
    bool AmbientUserMode() override { return false; }
    std::wstring PropertyPageHelpFile() override { return L""; }
    bool IsEditorElementVisible(long) override { return true; }
    // No chart and no chart area, so the page cannot get at the chart by this way either.
    Orv3dGraph* Chart() override { return nullptr; }
    CChartArea* ChartArea() override { return nullptr; }
};

TEST_F(ChartGroupPage, WithoutAChartGroupNothingIsEditable)
{
    NoGroupsControl none;
    IClassFactory* factory = nullptr;
    // The page is made and activated step by step, because it has to be bound to `none` and not to
    // the fixture's control.
    ASSERT_EQ(S_OK, OrvDllGetClassObject(CLSID_OrvChartGroupPropPage, IID_IClassFactory, (void**)&factory));
    ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IPropertyPage2, (void**)&page));
    factory->Release();
    ASSERT_EQ(S_OK, page->SetPageSite(&pageSite));
    // The cast chooses which base serves as IUnknown, the same one that QueryInterface returns.
    IUnknown* objects[] = {static_cast<IOrvPageControl*>(&none)};
    ASSERT_EQ(S_OK, page->SetObjects(1, objects));
    RECT r = {8, 8, 8 + 440, 8 + 230};
    ASSERT_EQ(S_OK, page->Activate(parent.hwnd, &r, TRUE));
    pump(1);
    // The page's window is the first child of the parent. Storing it in the fixture's member lets
    // the helpers below work as they do after OpenPage.
    window = FindWindowExW(parent.hwnd, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Impl()->ChartGroup(), nullptr);
    EXPECT_FALSE(Impl()->IsEditable());
    // Without a group there is no chart type, so only the fixed tabs are there.
    EXPECT_EQ(TabTexts(ORV_IDC_CG_TABS), kFixed);
    EXPECT_FALSE(Enabled(ORV_IDC_CG_CHARTTYPE));
    Select(ORV_CGTAB_DATA);
    EXPECT_FALSE(Enabled(ORV_IDC_CG_EDIT_DATA));
    // The button is disabled, but the message reaches the page all the same; the handler itself
    // must decline, so no dialog is run.
    Press(ORV_IDC_CG_EDIT_DATA);
    EXPECT_EQ(script.dialogs, 0);
}

TEST_F(ChartGroupPage, EnterDataOpensTheDialogOfTheLayout)
{
    OpenPage();
    Select(ORV_CGTAB_DATA);
    CData* data = Group().ElevationData();
    std::string opened;
    script.dialog = [&opened](COrvDialog* d) {
        // The dialog's class tells which one the page opened: one for grids, another for point
        // series.
        if (dynamic_cast<CEnterDataDlg*>(d)) {
            opened = "grid";
            SetWindowTextW(d->Item(ORV_IDC_ENTER_VALUE), L"9.25");
            // Text set by a program leaves the edit unmodified, so the flag is set before the edit
            // is reported as left.
            SendMessageW(d->Item(ORV_IDC_ENTER_VALUE), EM_SETMODIFY, TRUE, 0);
            SendMessageW(d->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ORV_IDC_ENTER_VALUE, EN_KILLFOCUS),
                         (LPARAM)d->Item(ORV_IDC_ENTER_VALUE));
        } else if (dynamic_cast<CEnterSeriesDataDlg*>(d)) {
            opened = "points";
        }
        SendMessageW(d->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    };
    Press(ORV_IDC_CG_ENTER_DATA);
    EXPECT_EQ(opened, "grid");
    EXPECT_EQ(data->GetDataValue(1, 1), 9.25);
    // Only the layout and the series change; the same button must now open the other dialog.
    data->ChangeLayout(3);
    data->SetNumSeries(2);
    Reload(ORV_CGTAB_DATA);
    Press(ORV_IDC_CG_ENTER_DATA);
    EXPECT_EQ(opened, "points");
    EXPECT_EQ(data->GetPointSeriesAt(0)->GetCount(), 1);  // given a point at the hole value
}

TEST_F(ChartGroupPage, SurfaceTab)
{
    Group().SetChartType(0);
    OpenPage();
    Select(ORV_CGTAB_SURFACE);
    CSurface& surface = ctrl->ChartArea().Surface();
    // Compared with the opposite of this later, so the starting state does not matter.
    BOOL solid = surface.GetIsSolid();
    Click(ORV_IDC_CG_ISSOLID);
    EXPECT_EQ(surface.GetIsSolid() != FALSE, solid == FALSE);
    Field(ORV_IDC_CG_ROWMESHFILTER, L"3");
    EXPECT_EQ(surface.GetRowMeshFilter(), 3);
    // The field is read again after the write, to see that the page shows what the surface holds.
    EXPECT_EQ(Text(ORV_IDC_CG_ROWMESHFILTER), L"3");
    SavePicture("chartgroup_page_surface.png");
}

TEST_F(ChartGroupPage, BarTab)
{
    Group().SetChartType(1);
    OpenPage();
    Select(ORV_CGTAB_BAR);
    CBar& bar = ctrl->ChartArea().Bar();
    Pick(ORV_IDC_CG_ROWFORMAT, L"Histogram");
    EXPECT_EQ(bar.GetRowFormat(), 1);
    // A fraction, so a spacing cut to a whole number would be noticed.
    Field(ORV_IDC_CG_COLUMNSPACING, L"0.25");
    EXPECT_EQ(bar.GetColumnSpacing(), 0.25);
    SavePicture("chartgroup_page_bar.png");
}

TEST_F(ChartGroupPage, BarColorsAddCheckedAndRemoveExactlyTheShownOne)
{
    Group().SetChartType(1);
    OpenPage();
    Select(ORV_CGTAB_BAR_COLORS);
    CDataColorCollection& colors = ctrl->ChartArea().Bar().Colors();
    ASSERT_EQ(colors.GetCount(), 0);
    EXPECT_FALSE(Enabled(ORV_IDC_CG_BAR_REMOVE));
    // Puts a new script in place for each call and then presses Add. The script keeps only the
    // pointers to the two texts, which is enough for literals.
    auto add = [this](const wchar_t* row, const wchar_t* column) {
        script.dialog = [row, column](COrvDialog* d) {
            SetWindowTextW(d->Item(ORV_IDC_BAR_ROW), row);
            SetWindowTextW(d->Item(ORV_IDC_BAR_COLUMN), column);
            SendMessageW(d->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        };
        Press(ORV_IDC_CG_BAR_ADD);
    };
    // The grid has 20 rows, so 21 is the first row past the end. The dialog accepts it as an
    // integer, and the refusal must come before a colour is added.
    add(L"21", L"1");
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"Invalid index is used."}));
    EXPECT_EQ(colors.GetCount(), 0);

    seams.boxes.clear();
    add(L"2", L"3");
    EXPECT_TRUE(seams.boxes.empty());
    ASSERT_EQ(colors.GetCount(), 1);
    // This tree has no heading, so its first item is already a colour, shown as row and column.
    EXPECT_EQ(TreeText(ORV_IDC_CG_BAR_TREE, 0), L"2,3");
    EXPECT_TRUE(Enabled(ORV_IDC_CG_BAR_REMOVE));
    EXPECT_EQ(Text(ORV_IDC_CG_BAR_COUNT), L" Count: 1");
    SavePicture("chartgroup_page_barcolors.png");

    TypeAndLeave(ORV_IDC_CG_BAR_RGB, L"#ff0000", ORV_IDC_CG_BAR_NAME);
    // Red is 0x0000FF in a COLORREF.
    EXPECT_EQ(colors.ColorAt(0)->GetColor(), 0x0000FF);

    Press(ORV_IDC_CG_BAR_REMOVE);
    // Taking away the last colour must empty the tree and disable the button without any message.
    EXPECT_TRUE(seams.boxes.empty());
    EXPECT_EQ(colors.GetCount(), 0);
    COrvTree tree;
    tree.Attach(Item(ORV_IDC_CG_BAR_TREE));
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_FALSE(Enabled(ORV_IDC_CG_BAR_REMOVE));
}
