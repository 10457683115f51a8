// The add dialogs, each created modeless from the template a page runs
// modally and driven by messages: fields in and out, the attach method's
// buttons and fields, the bar colour's text, name, swatch and palette base,
// and texts that are no numbers keeping the dialog open.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "engine/graph.h"
#include "page_fixture.h"
#include "pages/addbarcolor.h"
#include "pages/addchartlabel.h"
#include "pages/addcontourlevel.h"
#include "pages/adddialog_ids.h"
#include "pages/addlabel.h"
#include "pages/addvaluelabel.h"
#include "pages/attachmethod.h"
#include "pages/orvproppage.h"
#include "engine/orv3d.h"
#include "testpage_ids.h"

namespace {

// A page for its colour readers, chooser and swatch painter (never opened).
class ColorPage : public COrvOlePropertyPage {
public:
    // The overrides below are empty or answer CLSID_NULL: with no control bound and no tab built,
    // only the colour helpers of the base class are put to use.
    ColorPage() : COrvOlePropertyPage(IDD_TEST_PAGE, IDS_TEST_PAGE_CAPTION) {}
    HRESULT GetPageClassID(CLSID* clsid) override
    {
        *clsid = CLSID_NULL;
        return S_OK;
    }
    void BindObjects() override {}
    void AttachTabs() override {}
    void BuildTabs() override {}
};

// The buffer holds 255 characters and the terminator, so longer text is cut. It starts empty, so a
// control without text gives L"".
std::wstring text_of(HWND dlg, int id)
{
    wchar_t buf[256] = L"";
    GetDlgItemTextW(dlg, id, buf, 256);
    return buf;
}

// The user typed `text` into control `id` and left it.
void type_and_leave(HWND dlg, int id, const wchar_t* text, WORD leave = EN_KILLFOCUS)
{
    // For a combo box `id` names the combo itself, not the edit inside it, and `leave` must then
    // be CBN_KILLFOCUS, since the two controls number their notifications differently.
    HWND c = GetDlgItem(dlg, id);
    SetWindowTextW(c, text);
    // SetWindowTextW clears an edit's modified flag, where real typing sets it. It is set again by
    // hand, so that a handler asking for the flag sees an edit by the user.
    SendMessageW(c, EM_SETMODIFY, TRUE, 0);
    // The notification goes straight to the dialog, so the focus need not move, and the handler
    // has finished when the call returns.
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, leave), (LPARAM)c);
}

// Sends the dialog what a clicked button would send, without touching the button. A disabled
// button is no obstacle, and a radio button does not change its check this way; that needs
// BM_CLICK.
void press(HWND dlg, int id)
{
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dlg, id));
}

// IsWindowEnabled also gives FALSE for a window that does not exist, so a missing control counts
// as disabled here.
bool enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != FALSE; }

// The colour at the middle of the swatch as the dialog paints it into a
// memory picture.
COLORREF swatch_middle(HWND dlg, int id)
{
    HWND button = GetDlgItem(dlg, id);
    RECT r;
    GetClientRect(button, &r);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    // Made to match the screen: a new memory DC holds a monochrome bitmap, and a bitmap compatible
    // with that one would lose the colour being tested.
    HBITMAP bmp = CreateCompatibleBitmap(screen, r.right, r.bottom);
    HGDIOBJ old = SelectObject(mem, bmp);
    // Zeroed, so itemState asks for the plain look: not selected, not focused, not disabled.
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = id;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hwndItem = button;
    dis.hDC = mem;
    dis.rcItem = r;
    SendMessageW(dlg, WM_DRAWITEM, id, (LPARAM)&dis);
    // The sample lies 6 pixels left of the centre. In a swatch of 40 by 20 that is the point (14,
    // 10).
    COLORREF c = GetPixel(mem, r.right / 2 - 6, r.bottom / 2);
    // The order matters: a bitmap still selected into a DC cannot be deleted, so the old one goes
    // back first, then the bitmap and the DC are deleted.
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return c;
}

class AddDialogTest : public ::testing::Test {
protected:
    // A derived fixture has to call this before it creates a dialog, because `parent` is null
    // until then.
    void SetUp() override { parent = fresh_parent().hwnd; }
    HWND parent = nullptr;
    // Records the message boxes and answers the colour chooser. As a member it is made anew for
    // each test, so its counts start over.
    SeamRecorder seams;
};

// The last two cases start from values that name no method, 5 and -1. Both must show the data
// index button, and OK must store 0 rather than hand the odd value back.
TEST_F(AddDialogTest, AttachMethodShowsTheStartingMethodAndItsFieldsOnly)
{
    struct Case {
        long start;
        int checked;
        // The method expected after OK. It also decides which group of fields must be enabled.
        long stored;
    } cases[] = {
        {ORV_ATTACH_COORD, ORV_IDC_ATTACH_COORD, 1},
        {ORV_ATTACH_DATACOORD, ORV_IDC_ATTACH_DATACOORD, 2},
        {ORV_ATTACH_DATAINDEX, ORV_IDC_ATTACH_DATAINDEX, 0},
        {5, ORV_IDC_ATTACH_DATAINDEX, 0},
        {-1, ORV_IDC_ATTACH_DATAINDEX, 0},
    };
    // The control ids of each method's group. With method 2, for example, 461 to 466 are enabled
    // and the other two groups are disabled.
    const int pixel[] = {457, 458, 459, 460};
    const int data[] = {461, 462, 463, 464, 465, 466};
    const int index[] = {467, 468, 469, 470};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        CAttachMethodDialog d;
        // Set before Create, as the dialog takes its starting state from its members when it
        // opens.
        d.m_method = c.start;
        HWND dlg = d.Create(parent);
        ASSERT_NE(nullptr, dlg);
        for (int b : {ORV_IDC_ATTACH_COORD, ORV_IDC_ATTACH_DATACOORD, ORV_IDC_ATTACH_DATAINDEX})
            EXPECT_EQ(b == c.checked ? BST_CHECKED : BST_UNCHECKED, (int)IsDlgButtonChecked(dlg, b)) << b;
        for (int id : pixel)
            EXPECT_EQ(c.stored == ORV_ATTACH_COORD, enabled(dlg, id)) << id;
        for (int id : data)
            EXPECT_EQ(c.stored == ORV_ATTACH_DATACOORD, enabled(dlg, id)) << id;
        for (int id : index)
            EXPECT_EQ(c.stored == ORV_ATTACH_DATAINDEX, enabled(dlg, id)) << id;
        press(dlg, IDOK);
        EXPECT_EQ(IDOK, d.Result());
        // OK destroys the window, but the object lives on, so its members can still be read.
        EXPECT_EQ(nullptr, d.GetSafeHwnd());
        EXPECT_EQ(c.stored, d.m_method);
    }
}

TEST_F(AddDialogTest, AttachMethodButtonChoosesTheMethodAndReturnsItsValues)
{
    CAttachMethodDialog d;
    d.m_method = ORV_ATTACH_COORD;
    d.m_pixelX = 10;
    d.m_pixelY = 20;
    d.m_dataX = 1.5;
    d.m_row = 3;
    d.m_column = 4;
    HWND dlg = d.Create(parent);
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(L"10", text_of(dlg, ORV_IDC_ATTACH_PIXEL_X));
    EXPECT_EQ(L"20", text_of(dlg, ORV_IDC_ATTACH_PIXEL_Y));
    EXPECT_EQ(L"1.5", text_of(dlg, ORV_IDC_ATTACH_DATA_X));
    EXPECT_EQ(L"3", text_of(dlg, ORV_IDC_ATTACH_ROW));
    save_window_png(dlg, "dialog_attach_method.png");

    // A real click this time: BM_CLICK makes the radio button change its own check and then notify
    // the dialog, which `press` would not do.
    SendMessageW(GetDlgItem(dlg, ORV_IDC_ATTACH_DATACOORD), BM_CLICK, 0, 0);
    pump(1);
    EXPECT_TRUE(enabled(dlg, ORV_IDC_ATTACH_DATA_Z));
    EXPECT_FALSE(enabled(dlg, ORV_IDC_ATTACH_PIXEL_X));
    EXPECT_FALSE(enabled(dlg, ORV_IDC_ATTACH_ROW));
    SetDlgItemTextW(dlg, ORV_IDC_ATTACH_DATA_Z, L"-2.25");
    press(dlg, IDOK);
    EXPECT_EQ(IDOK, d.Result());
    EXPECT_EQ(ORV_ATTACH_DATACOORD, d.m_method);
    EXPECT_EQ(-2.25, d.m_dataZ);
    // The pixel fields were disabled when OK was pressed, yet the value given at the start
    // survives: choosing one method does not wipe the values of another.
    EXPECT_EQ(10, d.m_pixelX);
}

TEST_F(AddDialogTest, EachDialogGivesBackWhatWasTypedOnOkAndNothingOnCancel)
{
    {
        CAddLabelDialog d;
        HWND dlg = d.Create(parent);
        ASSERT_NE(nullptr, dlg);
        EXPECT_EQ(L"", text_of(dlg, ORV_IDC_LABEL_TEXT));
        // Without this style Enter would press the dialog's default button instead of starting a
        // new line in the text.
        EXPECT_TRUE(GetWindowLongW(GetDlgItem(dlg, ORV_IDC_LABEL_TEXT), GWL_STYLE) & ES_WANTRETURN);
        SetDlgItemTextW(dlg, ORV_IDC_LABEL_TEXT, L"Hello\r\nWorld");
        save_window_png(dlg, "dialog_add_label.png");
        press(dlg, IDOK);
        EXPECT_EQ(IDOK, d.Result());
        EXPECT_EQ(L"Hello\r\nWorld", d.m_text);
    }
    {
        CAddChartLabelDialog d;
        HWND dlg = d.Create(parent);
        ASSERT_NE(nullptr, dlg);
        SetDlgItemTextW(dlg, ORV_IDC_CHART_LABEL_TEXT, L"North");
        save_window_png(dlg, "dialog_add_chart_label.png");
        press(dlg, IDOK);
        EXPECT_EQ(L"North", d.m_text);
    }
    {
        CAddContourLevelDialog d;
        HWND dlg = d.Create(parent);
        ASSERT_NE(nullptr, dlg);
        EXPECT_EQ(L"0", text_of(dlg, ORV_IDC_LEVEL_VALUE));
        // The blank after the number is on purpose: trailing space is accepted, while a trailing
        // letter is refused, as the next test shows with "30x".
        SetDlgItemTextW(dlg, ORV_IDC_LEVEL_VALUE, L"2.5 ");
        save_window_png(dlg, "dialog_add_contour_level.png");
        press(dlg, IDOK);
        EXPECT_EQ(2.5, d.m_value);
    }
    {
        CAddValueLabelDialog d;
        HWND dlg = d.Create(parent);
        ASSERT_NE(nullptr, dlg);
        SetDlgItemTextW(dlg, ORV_IDC_VALUE_LABEL_VALUE, L"-3.5");
        SetDlgItemTextW(dlg, ORV_IDC_VALUE_LABEL_TEXT, L"low");
        save_window_png(dlg, "dialog_add_value_label.png");
        press(dlg, IDOK);
        EXPECT_EQ(-3.5, d.m_value);
        EXPECT_EQ(L"low", d.m_label);
    }
    {
        CAddValueLabelDialog d;
        // Differs from what is typed below, so a Cancel that copied the field into the member
        // would show.
        d.m_label = L"kept";
        HWND dlg = d.Create(parent);
        ASSERT_NE(nullptr, dlg);
        SetDlgItemTextW(dlg, ORV_IDC_VALUE_LABEL_TEXT, L"typed");
        press(dlg, IDCANCEL);
        EXPECT_EQ(IDCANCEL, d.Result());
        EXPECT_EQ(L"kept", d.m_label);
    }
    // Covers all the blocks above: neither the trailing blank nor the Cancel may raise a message.
    EXPECT_TRUE(seams.boxes.empty());
}

TEST_F(AddDialogTest, TextThatIsNoFiniteNumberKeepsTheDialogOpenWithItsMessage)
{
    // Two ways to fail: the text is no number of the kind wanted ("abc", "30x", or "1.5" for a
    // row), or it reads as a number that is not finite, such as 1e400, which is beyond a double.
    struct Case {
        int which;  // 0 contour level (381), 1 value label (415), 2 bar colour row (421)
        const wchar_t* text;
        const wchar_t* message;
    } cases[] = {
        {1, L"abc", L"Please enter a number."},
        {0, L"30x", L"Please enter a number."},
        {0, L"1e400", L"Value is not within allowable range."},
        {1, L"nan", L"Value is not within allowable range."},
        {1, L"-1e400", L"Value is not within allowable range."},
        {2, L"1.5", L"Please enter an integer."},
    };
    for (const Case& c : cases) {
        // Narrows the text character by character, which is enough because the cases are plain
        // ASCII.
        SCOPED_TRACE(testing::Message() << c.which << " " << std::string(c.text, c.text + wcslen(c.text)));
        // The recorder lasts for the whole test; without this the second case would count two
        // boxes.
        seams.boxes.clear();
        // All three dialogs are constructed but only the chosen one is opened, so the checks below
        // can read every member without a branch.
        CAddContourLevelDialog level;
        CAddValueLabelDialog label;
        CAddBarColorDialog bar;
        COrvDialog* d = c.which == 0 ? (COrvDialog*)&level : c.which == 1 ? (COrvDialog*)&label : &bar;
        int id = c.which == 0 ? ORV_IDC_LEVEL_VALUE : c.which == 1 ? ORV_IDC_VALUE_LABEL_VALUE : ORV_IDC_BAR_ROW;
        HWND dlg = d->Create(parent);
        ASSERT_NE(nullptr, dlg);
        SetDlgItemTextW(dlg, id, c.text);
        press(dlg, IDOK);
        // An ASSERT, because the next line reads the first element and must not do so on an empty
        // list.
        ASSERT_EQ(1u, seams.boxes.size());
        EXPECT_EQ(c.message, seams.boxes[0].text);
        // The result stays 0 until the dialog ends; IDOK and IDCANCEL are both nonzero.
        EXPECT_EQ(0, d->Result());
        EXPECT_TRUE(IsWindow(dlg));
        EXPECT_EQ(0.0, level.m_value);
        EXPECT_EQ(0.0, label.m_value);
        EXPECT_EQ(0, bar.m_row);
        // The text is put right and OK ends the dialog.
        SetDlgItemTextW(dlg, id, L"7");
        // 7 suits all three dialogs, being a valid integer as well as a valid number.
        press(dlg, IDOK);
        EXPECT_EQ(IDOK, d->Result());
    }
}

// Opens the bar colour dialog on a chart of its own before each test.
class BarColorTest : public AddDialogTest {
protected:
    void SetUp() override
    {
        AddDialogTest::SetUp();
        chart = Orv3dCreate();
        ASSERT_NE(nullptr, chart);
        // The chart and page are only lent to the dialog, and must be set before Create: opening
        // already writes the starting colour into the chart.
        d.m_chart = chart;
        d.m_page = &page;
        dlg = d.Create(parent);
        ASSERT_NE(nullptr, dlg);
    }
    void TearDown() override
    {
        // The window goes before the chart it points to. Tests that pressed OK or Cancel have
        // closed it already, hence the check.
        if (IsWindow(dlg))
            DestroyWindow(dlg);
        Orv3dDestroy(chart);
    }
    Orv3dGraph* chart = nullptr;
    // Declared before `d`, so it is destroyed after the dialog that points to it.
    ColorPage page;
    CAddBarColorDialog d;
    HWND dlg = nullptr;
};

TEST_F(BarColorTest, StartsWhiteWithTheTablesNameAndTheFullColourList)
{
    EXPECT_EQ(L"#ffffff", text_of(dlg, ORV_IDC_BAR_RGB));
    EXPECT_EQ(L"White", text_of(dlg, ORV_IDC_BAR_NAME));
    EXPECT_EQ(228, (int)SendDlgItemMessageW(dlg, ORV_IDC_BAR_NAME, CB_GETCOUNT, 0, 0));
    // White reads the same in either byte order. The red case in the next test shows that the
    // chart gets a COLORREF, where red is 0x0000FF.
    EXPECT_EQ(0xFFFFFF, chart->extra_palette_color);
    EXPECT_EQ(RGB(255, 255, 255), swatch_middle(dlg, ORV_IDC_BAR_SWATCH));
    save_window_png(dlg, "dialog_add_bar_color.png");
}

TEST_F(BarColorTest, NameTextAndSwatchFollowEachColourChange)
{
    type_and_leave(dlg, ORV_IDC_BAR_NAME, L"Red", CBN_KILLFOCUS);
    EXPECT_EQ(L"#ff0000", text_of(dlg, ORV_IDC_BAR_RGB));
    EXPECT_EQ(RGB(255, 0, 0), d.m_color);
    EXPECT_EQ((int32_t)RGB(255, 0, 0), chart->extra_palette_color);
    EXPECT_EQ(RGB(255, 0, 0), swatch_middle(dlg, ORV_IDC_BAR_SWATCH));
    save_window_png(dlg, "dialog_add_bar_color_red.png");

    type_and_leave(dlg, ORV_IDC_BAR_RGB, L"#123456");
    // The colour is valid but has no name in the table, so the combo shows a placeholder.
    EXPECT_EQ(L"(Undefined)", text_of(dlg, ORV_IDC_BAR_NAME));
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), d.m_color);
    EXPECT_EQ((int32_t)RGB(0x12, 0x34, 0x56), chart->extra_palette_color);

    // A text that is no colour leaves the colour and shows it again.
    type_and_leave(dlg, ORV_IDC_BAR_RGB, L"#12zz56");
    EXPECT_EQ(L"#123456", text_of(dlg, ORV_IDC_BAR_RGB));
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), d.m_color);

    // A name chosen from the list.
    HWND combo = GetDlgItem(dlg, ORV_IDC_BAR_NAME);
    // The search has to be exact, since a prefix search could stop at another name that begins
    // with "Blue". A failed search gives -1, which the assert catches.
    int blue = (int)SendMessageW(combo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"Blue");
    ASSERT_GE(blue, 0);
    // CB_SETCURSEL sends no notification, so the one a user's choice causes is sent by hand on the
    // next line.
    SendMessageW(combo, CB_SETCURSEL, blue, 0);
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(ORV_IDC_BAR_NAME, CBN_SELENDOK), (LPARAM)combo);
    EXPECT_EQ(L"#0000ff", text_of(dlg, ORV_IDC_BAR_RGB));
    EXPECT_EQ(RGB(0, 0, 255), d.m_color);

    // The chooser: cancelled keeps the colour, confirmed takes it.
    seams.color_ok = false;
    press(dlg, ORV_IDC_BAR_SWATCH);
    EXPECT_EQ(RGB(0, 0, 255), d.m_color);
    seams.color_ok = true;
    seams.color = RGB(0, 0xff, 0);
    press(dlg, ORV_IDC_BAR_SWATCH);
    EXPECT_EQ(L"#00ff00", text_of(dlg, ORV_IDC_BAR_RGB));
    EXPECT_EQ(L"Green", text_of(dlg, ORV_IDC_BAR_NAME));
    // The cancelled run counts as well.
    EXPECT_EQ(2, seams.colors_asked);

    SetDlgItemTextW(dlg, ORV_IDC_BAR_ROW, L"2");
    SetDlgItemTextW(dlg, ORV_IDC_BAR_COLUMN, L"3");
    press(dlg, IDOK);
    EXPECT_EQ(IDOK, d.Result());
    EXPECT_EQ(2, d.m_row);
    EXPECT_EQ(3, d.m_column);
    EXPECT_EQ(RGB(0, 0xff, 0), d.m_color);
    // Confirming resets the chart's palette base too, although the chosen colour stays in m_color.
    EXPECT_EQ(-1, chart->extra_palette_color);
}

TEST_F(BarColorTest, AutomaticShowsNoTextAndAButtonFaceSwatch)
{
    HWND combo = GetDlgItem(dlg, ORV_IDC_BAR_NAME);
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(ORV_IDC_BAR_NAME, CBN_SELENDOK), (LPARAM)combo);
    // -1 is 0xFFFFFFFF and cannot be mistaken for a colour, because RGB leaves the top byte zero.
    EXPECT_EQ((COLORREF)-1, d.m_color);
    EXPECT_EQ(L"", text_of(dlg, ORV_IDC_BAR_RGB));
    EXPECT_EQ(L"(Automatic)", text_of(dlg, ORV_IDC_BAR_NAME));
    // The button face colour depends on the user's settings, so it is asked for and not written as
    // a constant.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), swatch_middle(dlg, ORV_IDC_BAR_SWATCH));
}

TEST_F(BarColorTest, ClosingResetsThePaletteBase)
{
    press(dlg, IDCANCEL);
    EXPECT_EQ(IDCANCEL, d.Result());
    EXPECT_FALSE(IsWindow(dlg));
    // The base had been white since the dialog opened, so the -1 is the work of Cancel.
    EXPECT_EQ(-1, chart->extra_palette_color);
}

// The modal run a page's DoModalDialog makes: the dialog is found on the
// screen, filled in and confirmed from a timer of the modal loop.
HWND g_found = nullptr;
// Runs on each tick until the dialog is there. While it is not, the callback returns and leaves
// the timer going.
void CALLBACK fill_level(HWND, UINT, UINT_PTR id, DWORD)
{
    // "#32770" is the system's window class for dialogs; the caption tells this one from others.
    HWND dlg = FindWindowW(L"#32770", L"Add Contour Level");
    if (!dlg)
        return;
    // Stopped first, so that a further tick cannot fill in and confirm a second time.
    KillTimer(nullptr, id);
    g_found = dlg;
    SetDlgItemTextW(dlg, ORV_IDC_LEVEL_VALUE, L"12.75");
    // Posted, not sent, so the callback has returned before the dialog ends.
    PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
}

TEST_F(AddDialogTest, RunsModallyAndEndsWithOk)
{
    g_found = nullptr;
    CAddContourLevelDialog d;
    // With no window the id passed in is ignored and the system picks one; the returned id is the
    // one to kill.
    UINT_PTR timer = SetTimer(nullptr, 0, 20, fill_level);
    INT_PTR r = d.DoModal(parent);
    // Only matters if the callback never found the dialog; otherwise the timer is already gone and
    // the call does nothing.
    KillTimer(nullptr, timer);
    EXPECT_NE(nullptr, g_found);
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ(12.75, d.m_value);
    EXPECT_FALSE(IsWindow(g_found));
}

}  // namespace
