// The control's general page on a real control: its tabs at design and run
// time, the switches, loading, saving and resetting the chart through the
// file and message box seams, the hyperlink and the About text.
#include "object_page_fixture.h"

#include <algorithm>

#include "control/proppages.h"
#include "control/register.h"
#include "pages/generalpage.h"
#include "pages/generalpage_ids.h"
#include "page_dialog_script.h"

namespace {

// Drives one property page by clicks and list choices, and checks both sides: what the dialog
// shows and what the control then holds. A test prepares the control and the scripted answers
// first, because the page reads the control as it opens and a dialog is answered while the click
// runs. Changes are recorded in notify.m_changed, which tests clear before the step they measure.
// File dialogs go through files_, message boxes through seams, and link opening through g_link.
COrvPropPageFactory g_factory(CLSID_Orv3dPropPage, &OrvNewPropertyPage<COrv3dPropPage>, L"JqPlexa8.PlexaPropPage");

}  // namespace

// The specialisation stands between the two unnamed namespaces because C++ wants it in a namespace
// that encloses the template, and ahead of the fixture class that derives from this instantiation.
template <>
const CLSID& ObjectPageTest<COrv3dPropPage>::PageClassId() { return CLSID_Orv3dPropPage; }

namespace {

class GeneralPageTest : public ObjectPageTest<COrv3dPropPage> {
protected:
    // The mode is set on the site before the page opens, since the page decides on opening which
    // tabs and buttons to offer.
    void Open(bool runTime)
    {
        site.m_userMode = runTime;
        OpenPage();
    }
    void Close() { ClosePage(); }
    COrv3dPropPage* Impl()
    {
        // The window stores the page as a COlePropertyPage pointer, so the value is first read
        // back as that type and only then cast down. Casting straight to the derived class would
        // skip any pointer adjustment between the two. It needs an open page, as the window is
        // asked for the pointer.
        return static_cast<COrv3dPropPage*>(reinterpret_cast<COlePropertyPage*>(
            GetWindowLongPtrW(window, DWLP_USER)));
    }
    HWND Dlg() { return window; }
    std::vector<std::wstring> TabCaptions() { return TabTexts(ORV_IDC_GEN_TABS); }
    // Looks the tab up by its kind, because a hidden tab shifts the positions of those after it:
    // without Border, Interior moves from position 2 to 1. The ASSERT leaves only this helper, so
    // the calling test goes on after a failure.
    void SelectKind(OrvGeneralTab kind)
    {
        int tab = Impl()->FindTabByData((DWORD)kind);
        ASSERT_GE(tab, 0);
        ChooseTab(ORV_IDC_GEN_TABS, tab);
    }
    void Choose(int id, const wchar_t* text) { Pick(id, text); pump(1); }
    void Picture(const std::string& name) { SavePicture(name.c_str()); }
    std::wstring TempFolder(const wchar_t* leaf)
    {
        wchar_t tmp[MAX_PATH];
        GetTempPathW(MAX_PATH, tmp);
        std::wstring dir = std::wstring(tmp) + L"pagesgen_" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(dir.c_str(), nullptr);
        dir += L"\\";
        dir += leaf;
        CreateDirectoryW(dir.c_str(), nullptr);
        return dir + L"\\";
    }
    static bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    // Looks through everything recorded since the last clear, so an earlier change counts too
    // unless the list is cleared first.
    bool HasChangeOf(DISPID id) const
    {
        return std::find(notify.m_changed.begin(), notify.m_changed.end(), id) != notify.m_changed.end();
    }
    // Tests set the path to hand back (save or open) and the answer, and read the initial name and
    // the filter after the click.
    FileDialogScript files_;
};

TEST_F(GeneralPageTest, OpensOnTheGeneralTabShowingTheControlsSwitches)
{
    // Off is the opposite of the state that Reset restores, so an unchecked box shows that the
    // page read the control and not a default.
    ctrl->SetIsDoubleBuffered(FALSE);
    Open(false);
    EXPECT_EQ((std::vector<std::wstring>{L"General", L"Border", L"Interior", L"Image", L"About"}), TabCaptions());
    EXPECT_EQ(0, Impl()->GetCurrentTab());
    EXPECT_EQ(41u, Impl()->HelpContext());
    EXPECT_TRUE(Visible(ORV_IDC_GEN_SAVE));
    EXPECT_EQ(BST_UNCHECKED, (int)IsDlgButtonChecked(Dlg(), ORV_IDC_GEN_DOUBLEBUFFER));
    EXPECT_EQ(ctrl->GetUseTrueType() ? BST_CHECKED : BST_UNCHECKED, (int)IsDlgButtonChecked(Dlg(), ORV_IDC_GEN_TRUETYPE));
    EXPECT_EQ(3, (int)SendDlgItemMessageW(Dlg(), ORV_IDC_GEN_ROTATION, CB_GETCOUNT, 0, 0));
    Picture("page_general_general.png");
    for (OrvGeneralTab kind : {ORV_GENTAB_BORDER, ORV_GENTAB_INTERIOR, ORV_GENTAB_IMAGE, ORV_GENTAB_ABOUT}) {
        SelectKind(kind);
        EXPECT_FALSE(Visible(ORV_IDC_GEN_SAVE));
        // Indexed by the tab kind, so it relies on the kinds running from 1 for Border to 4 for
        // About. Entry 0 is a filler, as General already has its picture.
        static const char* names[] = {"", "border", "interior", "image", "about"};
        Picture(std::string("page_general_") + names[kind] + ".png");
    }
}

TEST_F(GeneralPageTest, DesignTimeWithoutTheAboutElementHasNoAboutTab)
{
    // Switched off before the page opens, because the tabs are built then.
    ctrl->ShowChartEditorElement(44, FALSE);
    Open(false);
    EXPECT_EQ((std::vector<std::wstring>{L"General", L"Border", L"Interior", L"Image"}), TabCaptions());
    EXPECT_FALSE(Visible(ORV_IDC_ABOUT_TEXT));
}

TEST_F(GeneralPageTest, RunTimeHidesWhatItsElementsHide)
{
    // Two elements are off and two things are missing below: the Border tab and the Save button.
    // Load and the batched check stay usable.
    ctrl->ShowChartEditorElement(302, FALSE);
    ctrl->ShowChartEditorElement(42, FALSE);
    Open(true);
    EXPECT_EQ((std::vector<std::wstring>{L"General", L"Interior", L"Image", L"About"}), TabCaptions());
    EXPECT_FALSE(Visible(ORV_IDC_GEN_SAVE));
    EXPECT_TRUE(Visible(ORV_IDC_GEN_LOAD));
    EXPECT_TRUE(Visible(ORV_IDC_GEN_BATCHED));
    EXPECT_FALSE(Visible(153));  // the border's width, with no tab of its own
}

TEST_F(GeneralPageTest, TrueTypeEnablesTheRotationListAndItsChoiceIsTold)
{
    ctrl->SetUseTrueType(TRUE);
    Open(false);
    EXPECT_TRUE(Enabled(ORV_IDC_GEN_ROTATION));
    Click(ORV_IDC_GEN_TRUETYPE);  // off
    EXPECT_FALSE(ctrl->GetUseTrueType());
    EXPECT_FALSE(Enabled(ORV_IDC_GEN_ROTATION));
    EXPECT_FALSE(Enabled(ORV_IDC_GEN_ROTATION_TEXT));
    EXPECT_TRUE(Impl()->IsChanged());
    Click(ORV_IDC_GEN_TRUETYPE);  // on again
    EXPECT_TRUE(Enabled(ORV_IDC_GEN_ROTATION));

    // Dropping the notices of the two clicks makes entry 0 below the first notice of the list
    // choice.
    notify.m_changed.clear();
    Choose(ORV_IDC_GEN_ROTATION, L"3d");
    EXPECT_EQ(2, ctrl->GetFontRotation());
    // An ASSERT, since reading entry 0 of an empty vector would be undefined.
    ASSERT_FALSE(notify.m_changed.empty());
    EXPECT_EQ(31, notify.m_changed[0]);
    // DISPID_UNKNOWN is the COM way of saying that more than one property, or an unnamed one, may
    // have changed. It comes in addition to the property's own id.
    EXPECT_TRUE(HasChangeOf(DISPID_UNKNOWN));
    Choose(ORV_IDC_GEN_ROTATION, L"None");
    EXPECT_EQ(0, ctrl->GetFontRotation());

    notify.m_changed.clear();
    Click(ORV_IDC_GEN_DOUBLEBUFFER);
    // The whole list is compared: this switch sends exactly one notice and no DISPID_UNKNOWN.
    EXPECT_EQ(std::vector<DISPID>{2}, notify.m_changed);
}

TEST_F(GeneralPageTest, BatchedCheckFollowsTheControl)
{
    Open(false);
    Click(ORV_IDC_GEN_BATCHED);
    EXPECT_TRUE(ctrl->GetIsBatched());
    EXPECT_EQ(BST_CHECKED, (int)IsDlgButtonChecked(Dlg(), ORV_IDC_GEN_BATCHED));
    // A font switch while batched makes the frame's Apply possible.
    Click(ORV_IDC_GEN_TRUETYPE);
    EXPECT_TRUE(Impl()->IsModified());
    Click(ORV_IDC_GEN_BATCHED);
    EXPECT_FALSE(ctrl->GetIsBatched());
}

TEST_F(GeneralPageTest, SaveAddsTheExtensionToTheLastComponentOnly)
{
    // The folder name has a dot on purpose. A search for an extension in the whole path would find
    // ".charts" and leave "chart" without one, while looking at the last component gives
    // "chart.tq3" and keeps "chart.v2" as typed.
    std::wstring dir = TempFolder(L"my.charts");
    DeleteFileW((dir + L"chart.tq3").c_str());
    DeleteFileW((dir + L"chart.v2").c_str());
    Open(false);
    files_.save = dir + L"chart";
    Click(ORV_IDC_GEN_SAVE);
    EXPECT_TRUE(Exists(dir + L"chart.tq3"));
    EXPECT_FALSE(Exists(dir + L"chart"));
    EXPECT_EQ(L"*.tq3", files_.initial);
    EXPECT_EQ(L"Quorlane Plexa Files (*.tq3)|*.tq3|All Files (*.*)|*.*", files_.filter);
    files_.save = dir + L"chart.v2";
    Click(ORV_IDC_GEN_SAVE);
    EXPECT_TRUE(Exists(dir + L"chart.v2"));
    EXPECT_TRUE(seams.boxes.empty());
    // A cancelled dialog writes nothing.
    files_.answer = FALSE;
    files_.save = dir + L"other";
    Click(ORV_IDC_GEN_SAVE);
    EXPECT_FALSE(Exists(dir + L"other.tq3"));
}

TEST_F(GeneralPageTest, LoadBringsBackASavedChartAndAFailedLoadChangesNothing)
{
    std::wstring dir = TempFolder(L"load");
    std::wstring file = dir + L"saved.tq3";
    DeleteFileW(file.c_str());
    // The file gets FALSE and 1, then the control is moved to TRUE and 0, so both values must come
    // from the file when they return.
    ctrl->SetIsDoubleBuffered(FALSE);
    ctrl->SetFontRotation(1);
    ASSERT_TRUE(ctrl->Save(file));
    ctrl->SetIsDoubleBuffered(TRUE);
    ctrl->SetFontRotation(0);

    Open(false);
    EXPECT_EQ(BST_CHECKED, (int)IsDlgButtonChecked(Dlg(), ORV_IDC_GEN_DOUBLEBUFFER));
    notify.m_changed.clear();
    files_.open = file;
    Click(ORV_IDC_GEN_LOAD);
    EXPECT_TRUE(seams.boxes.empty());
    EXPECT_FALSE(ctrl->GetIsDoubleBuffered());
    EXPECT_EQ(1, ctrl->GetFontRotation());
    EXPECT_EQ(BST_UNCHECKED, (int)IsDlgButtonChecked(Dlg(), ORV_IDC_GEN_DOUBLEBUFFER));  // the tab reloaded
    EXPECT_TRUE(HasChangeOf(DISPID_UNKNOWN));
    EXPECT_EQ(L"*.tq3", files_.initial);

    // A truncated copy: the box, and the control as it was.
    std::wstring cut = dir + L"cut.tq3";
    {
        HANDLE in = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, in);
        char buf[64];
        DWORD got = 0;
        // Takes at most 64 bytes, and half of what was read is written below: a file of 64 bytes
        // or more leaves a 32 byte copy.
        ReadFile(in, buf, sizeof buf, &got, nullptr);
        CloseHandle(in);
        HANDLE out = CreateFileW(cut.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD put = 0;
        WriteFile(out, buf, got / 2, &put, nullptr);
        CloseHandle(out);
    }
    // The good load left this FALSE, and the file holds FALSE too. With TRUE in the control, a
    // failed load that had already applied part of the file would show.
    ctrl->SetIsDoubleBuffered(TRUE);
    // The control was changed behind the page's back, so the tab is selected again to take up its
    // state.
    Impl()->ReselectTab();
    notify.m_changed.clear();
    files_.open = cut;
    Click(ORV_IDC_GEN_LOAD);
    pump(2);
    // Stops the test if no box came, because the next line reads the first entry.
    ASSERT_EQ(1u, seams.boxes.size());
    EXPECT_EQ(L"Error in file access.", seams.boxes[0].text);
    EXPECT_TRUE(ctrl->GetIsDoubleBuffered());
    EXPECT_EQ(1, ctrl->GetFontRotation());
    EXPECT_FALSE(HasChangeOf(DISPID_UNKNOWN));
}

TEST_F(GeneralPageTest, ResetAsksFirstAndUnbatchesOnYes)
{
    ctrl->SetIsDoubleBuffered(FALSE);
    ctrl->SetIsBatched(TRUE);
    Open(false);
    // The answer must stand before the click, as the message box seam returns it while the click
    // is handled.
    seams.box_answer = IDNO;
    Click(ORV_IDC_GEN_RESET);
    ASSERT_EQ(1u, seams.boxes.size());
    EXPECT_EQ(L"Reset will remove all property settings and set the chart to it's default state.\r\n"
              L"Do you wish to continue?",
              seams.boxes[0].text);
    // The low four bits hold the button set; icon and default button flags lie above them and are
    // ignored here, so 0x24 would pass as 4, MB_YESNO.
    EXPECT_EQ((UINT)MB_YESNO, seams.boxes[0].type & 0xF);
    EXPECT_FALSE(ctrl->GetIsDoubleBuffered());
    EXPECT_TRUE(ctrl->GetIsBatched());

    seams.box_answer = IDYES;
    Click(ORV_IDC_GEN_RESET);
    EXPECT_TRUE(ctrl->GetIsDoubleBuffered());
    EXPECT_FALSE(ctrl->GetIsBatched());
    EXPECT_EQ(BST_CHECKED, (int)IsDlgButtonChecked(Dlg(), ORV_IDC_GEN_DOUBLEBUFFER));
}

TEST_F(GeneralPageTest, AboutTabShowsTheModulesVersionAndTheTitle)
{
    Open(false);
    SelectKind(ORV_GENTAB_ABOUT);
    EXPECT_EQ(44u, Impl()->HelpContext());
    // The expected text is computed from the resource module, so a new version number needs no
    // change here.
    EXPECT_EQ(OrvAboutText(OrvResourceHandle()), Text(ORV_IDC_ABOUT_TEXT));
    EXPECT_EQ(L"Quorlane Plexa 8.0 ", Text(ORV_IDC_ABOUT_TITLE));
    EXPECT_TRUE(Visible(ORV_IDC_ABOUT_LINK));
    EXPECT_TRUE(Visible(ORV_IDC_ABOUT_BUTTON));
    EXPECT_TRUE(Visible(ORV_IDC_ABOUT_CONTACT));
    Picture("page_general_about_tab.png");
    SelectKind(ORV_GENTAB_GENERAL);
    EXPECT_FALSE(Visible(ORV_IDC_ABOUT_TEXT));
    EXPECT_FALSE(Visible(ORV_IDC_ABOUT_BUTTON));
}

TEST(AboutText, IsTheProductNameBuildAndLegalLineOfTheModulesVersion)
{
    // The control's module carries the version resource.
    HMODULE module = LoadLibraryW(L"..\\..\\jqplexa8.ocx");
    ASSERT_NE(nullptr, module);
    EXPECT_EQ(L"Quorlane Plexa\r\nBuild 8.0.0.7\r\nCopyright Quorlane", OrvAboutText(module));
    FreeLibrary(module);
    // A module without one has no About text.
    EXPECT_EQ(L"", OrvAboutText(GetModuleHandleW(nullptr)));
}

// The seam lambdas in the link test capture nothing, so their result and their records pass
// through a global of this type.
struct LinkRecord {
    bool open_ok = false;
    std::vector<std::wstring> opened;
    std::vector<UINT> beeps;
};
LinkRecord g_link;

TEST_F(GeneralPageTest, LinkOpensItsTargetOrBeeps)
{
    // The global outlives a test, so it is emptied before use.
    g_link = LinkRecord();
    // Starts from the seams in force and replaces two of them; the rest of the fixture's seams
    // keep working.
    OrvPageSeams s = OrvGetPageSeams();
    s.shellOpen = [](HWND, const wchar_t* target) {
        g_link.opened.push_back(target);
        return g_link.open_ok;
    };
    s.messageBeep = [](UINT type) { g_link.beeps.push_back(type); };
    OrvPageSeams old = OrvSetPageSeams(s);
    Open(false);
    SelectKind(ORV_GENTAB_ABOUT);
    CStaticLink& link = Impl()->Link();
    std::wstring target = Text(ORV_IDC_ABOUT_LINK);
    // Position 0 means that the text begins with the scheme and does not merely contain it.
    EXPECT_EQ(0u, target.find(L"https://"));

    // Sends the page the message a static control sends its parent when clicked. With open_ok
    // false the target is tried once, one beep of type 0 follows and the link stays unvisited.
    SendMessageW(Dlg(), WM_COMMAND, MAKEWPARAM(ORV_IDC_ABOUT_LINK, STN_CLICKED), (LPARAM)Item(ORV_IDC_ABOUT_LINK));
    EXPECT_EQ(std::vector<std::wstring>{target}, g_link.opened);
    EXPECT_EQ(std::vector<UINT>{0}, g_link.beeps);
    EXPECT_FALSE(link.m_visited);

    // A memory DC is enough to see the colour, because the handler sets it on the DC it is given.
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_NE(nullptr, (HBRUSH)SendMessageW(Dlg(), WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)Item(ORV_IDC_ABOUT_LINK)));
    EXPECT_EQ(RGB(0, 0, 255), GetTextColor(dc));
    HFONT underlined = link.m_font;
    ASSERT_NE(nullptr, underlined);
    LOGFONTW lf = {};
    GetObjectW(underlined, sizeof lf, &lf);
    EXPECT_TRUE(lf.lfUnderline);

    g_link.open_ok = true;
    SendMessageW(Dlg(), WM_COMMAND, MAKEWPARAM(ORV_IDC_ABOUT_LINK, STN_CLICKED), (LPARAM)Item(ORV_IDC_ABOUT_LINK));
    // The counts run on from the first click: a second attempt to open, but still one beep, so
    // success is silent.
    EXPECT_EQ(2u, g_link.opened.size());
    EXPECT_EQ(1u, g_link.beeps.size());
    EXPECT_TRUE(link.m_visited);
    SendMessageW(Dlg(), WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)Item(ORV_IDC_ABOUT_LINK));
    EXPECT_EQ(RGB(128, 0, 128), GetTextColor(dc));
    // A COLORREF is laid out as 0x00bbggrr, so red 128 and blue 128 give 0x80 in the lowest and
    // the third byte.
    EXPECT_EQ(0x800080u, (unsigned)GetTextColor(dc));
    DeleteDC(dc);
    OrvSetPageSeams(old);

    // The underlined font goes with the link.
    Close();
    {
        // A second link in a scope of its own, so that its end can be observed. The handle is kept
        // in the outer variable, which survives the block.
        CStaticLink other;
        HWND parent = fresh_parent().hwnd;
        HWND st = CreateWindowExW(0, L"STATIC", L"x", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 50, 20, parent,
                                  (HMENU)77, nullptr, nullptr);
        ASSERT_TRUE(other.SubclassDlgItem(77, parent));
        HDC d2 = CreateCompatibleDC(nullptr);
        other.OnCtlColor(d2);
        DeleteDC(d2);
        underlined = other.m_font;
        ASSERT_NE(0u, GetObjectType(underlined));
        // The window goes while the link object still lives, so no message can reach a destroyed
        // object through the subclass.
        DestroyWindow(st);
    }
    // GetObjectType returns 0 for a handle that no longer names a GDI object, which shows that the
    // font was deleted by the end of the block.
    EXPECT_EQ(0u, GetObjectType(underlined));
}

}  // namespace
