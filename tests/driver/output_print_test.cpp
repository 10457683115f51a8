// Printing through an injected printer: one document of one page, the
// chart drawn into the printer context, and every failing step, an abort
// by the user and a second job started during the first reported as
// failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output.h"
#include "window_fixture.h"

namespace {

// The injected printer: a memory context over a DIB section; the calls made.
struct FakePrinter {
    HBITMAP bitmap = nullptr;
    DWORD *bits = nullptr;
    int w = 320, h = 240;
    std::vector<std::string> calls;
    std::string doc_name;
    bool cancel = false;
    int fail_start_doc = 0, fail_start_page = 0, fail_end_page = 0, fail_end_doc = 0;
    bool abort_while_drawing = false;
    int nested_result = -1;
    Orv3dGraph *chart = nullptr;

    ~FakePrinter()
    {
        if (bitmap)
            DeleteObject(bitmap);
    }
    int painted() const
    {
        GdiFlush();
        int n = 0;
        for (int i = 0; i < w * h; i++)
            n += bits[i] != 0x00FF00FF;
        return n;
    }
};

FakePrinter *printer;

HDC fake_choose(Orv3dGraph *)
{
    printer->calls.push_back("choose");
    if (printer->cancel)
        return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = printer->w;
    bi.bmiHeader.biHeight = -printer->h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    printer->bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS,
                                       reinterpret_cast<void **>(&printer->bits), nullptr, 0);
    for (int i = 0; i < printer->w * printer->h; i++)
        printer->bits[i] = 0x00FF00FF;
    SelectObject(dc, printer->bitmap);
    return dc;
}

int fake_start_doc(HDC, const DOCINFOA *info)
{
    printer->calls.push_back("start_doc");
    printer->doc_name = info && info->lpszDocName ? info->lpszDocName : "";
    // A second job asked for while this one runs.
    printer->nested_result = Orv3dPrintGraph(printer->chart, ORV3D_FORMAT_ENHMETAFILE,
                                             ORV3D_SCALE_TO_FIT, 0, 0, 0, 0);
    return printer->fail_start_doc ? -1 : 1;
}

int fake_start_page(HDC)
{
    printer->calls.push_back("start_page");
    return printer->fail_start_page ? -1 : 1;
}

int fake_end_page(HDC dc)
{
    printer->calls.push_back("end_page");
    if (printer->abort_while_drawing)
        orv3d_print_abort_proc(dc, 0);
    return printer->fail_end_page ? -1 : 1;
}

int fake_end_doc(HDC)
{
    printer->calls.push_back("end_doc");
    return printer->fail_end_doc ? -1 : 1;
}

int fake_abort_doc(HDC)
{
    printer->calls.push_back("abort_doc");
    return 1;
}

int fake_set_abort_proc(HDC, ABORTPROC)
{
    printer->calls.push_back("set_abort_proc");
    return 1;
}

// The real abort box, kept hidden (a shown one is slow to close here).
HWND hidden_abort_box(HWND owner)
{
    printer->calls.push_back("abort_box");
    HWND box = orv3d_create_abort_box(owner, 0);
    EXPECT_NE(nullptr, box);
    if (box) {
        HWND cancel = GetDlgItem(box, IDCANCEL);
        EXPECT_NE(nullptr, cancel);     // the Cancel button, id 2
    }
    return box;
}

class Printing : public ChartWindow {
protected:
    FakePrinter fake;

    void SetUp() override
    {
        ChartWindow::SetUp();
        open();
        give_data();
        printer = &fake;
        fake.chart = chart;
        orv3d_printer_ops = Orv3dPrinterOps{fake_choose,    fake_start_doc, fake_start_page,
                                            fake_end_page,  fake_end_doc,   fake_abort_doc,
                                            fake_set_abort_proc, hidden_abort_box};
    }
    void TearDown() override
    {
        orv3d_printer_ops = *orv3d_windows_printer_ops();
        printer = nullptr;
        ChartWindow::TearDown();
    }
    int print() { return Orv3dPrintGraph(chart, ORV3D_FORMAT_ENHMETAFILE, ORV3D_SCALE_TO_FIT, 0, 0, 0, 0); }
    bool called(const char *name) const
    {
        for (const std::string &c : fake.calls)
            if (c == name)
                return true;
        return false;
    }
};

TEST_F(Printing, AJobIsOneDocumentOfOnePageWithTheChartOnIt)
{
    ASSERT_EQ(1, print());
    std::vector<std::string> want = {"choose",     "abort_box", "set_abort_proc", "start_doc",
                                     "start_page", "end_page",  "end_doc"};
    EXPECT_EQ(want, fake.calls);
    EXPECT_EQ("Stock graphs", fake.doc_name);
    // Fitted into the printer's whole page (no size given): its resolution
    // is the screen's, larger than the page bitmap, which is covered.
    EXPECT_EQ(320 * 240, fake.painted());
    EXPECT_EQ(0, fake.nested_result);       // refused while the job ran
    EXPECT_FALSE(orv3d_printing());
    EXPECT_FALSE(orv3d_print_aborted());
    // A given box: 300 x 200 fitted into 200 x 200 at (10, 10) is 200 x 133.
    // The bitmap format is drawn as vectors on a printer.
    fake.calls.clear();
    DeleteObject(fake.bitmap);
    fake.bitmap = nullptr;
    EXPECT_EQ(1, Orv3dPrintGraph(chart, ORV3D_FORMAT_BITMAP, ORV3D_SCALE_TO_FIT, 10, 10, 200, 200));
    int inside = 0, outside = 0;
    for (int y = 0; y < fake.h; y++)
        for (int x = 0; x < fake.w; x++) {
            bool in = x >= 10 && x < 210 && y >= 10 && y < 143;
            bool p = fake.bits[y * fake.w + x] != 0x00FF00FF;
            inside += in && p;
            outside += !in && p;
        }
    EXPECT_GT(inside, 200 * 133 - 500);
    EXPECT_LT(outside, 300);
}

TEST_F(Printing, CancellingThePrintDialogStartsNoDocument)
{
    fake.cancel = true;
    EXPECT_EQ(0, print());
    EXPECT_EQ(std::vector<std::string>{"choose"}, fake.calls);
    EXPECT_FALSE(orv3d_printing());
}

TEST_F(Printing, EveryFailingStepFailsTheJob)
{
    struct Case {
        const char *what;
        int FakePrinter::*flag;
        bool draws;
        const char *cleanup;
    } cases[] = {
        {"StartDoc", &FakePrinter::fail_start_doc, false, nullptr},
        {"StartPage", &FakePrinter::fail_start_page, false, "abort_doc"},
        {"EndPage", &FakePrinter::fail_end_page, true, "abort_doc"},
        {"EndDoc", &FakePrinter::fail_end_doc, true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fake.calls.clear();
        fake.fail_start_doc = fake.fail_start_page = fake.fail_end_page = fake.fail_end_doc = 0;
        fake.*(c.flag) = 1;
        if (fake.bitmap)
            DeleteObject(fake.bitmap);
        fake.bitmap = nullptr;
        EXPECT_EQ(0, print());
        EXPECT_EQ(c.draws, fake.painted() > 0);
        if (c.cleanup)
            EXPECT_TRUE(called(c.cleanup));
        EXPECT_FALSE(orv3d_printing());
        // The next job is not refused.
        fake.*(c.flag) = 0;
        fake.calls.clear();
        DeleteObject(fake.bitmap);
        fake.bitmap = nullptr;
        EXPECT_EQ(1, print());
    }
}

TEST_F(Printing, AnAbortByTheUserAbandonsTheDocumentAndFails)
{
    // The user's Cancel in the abort box, seen while the page goes out.
    fake.abort_while_drawing = true;
    HWND box = CreateWindowExA(0, "STATIC", "box", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    orv3d_print_abort_dialog_proc(box, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(orv3d_print_aborted());
    EXPECT_FALSE(IsWindow(box));        // the box goes away on Cancel
    EXPECT_EQ(FALSE, orv3d_print_abort_proc(nullptr, 0));
    // A new job clears the flag; the user then cancels during the job.
    fake.calls.clear();
    struct Abort {
        static int end_page(HDC dc)
        {
            printer->calls.push_back("end_page");
            HWND b = CreateWindowExA(0, "STATIC", "box", WS_POPUP, 0, 0, 10, 10, nullptr,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
            orv3d_print_abort_dialog_proc(b, WM_COMMAND, IDCANCEL, 0);
            return orv3d_print_abort_proc(dc, 0) ? 1 : -1;
        }
    };
    orv3d_printer_ops.end_page = Abort::end_page;
    EXPECT_EQ(0, print());
    EXPECT_TRUE(called("abort_doc"));
    EXPECT_FALSE(called("end_doc"));
    EXPECT_FALSE(orv3d_printing());
}

TEST_F(Printing, NoWindowNoJob)
{
    Orv3dGraph *loose = Orv3dCreate();
    EXPECT_EQ(nullptr, Orv3dPrint(loose));
    EXPECT_EQ(0, Orv3dPrintGraph(loose, ORV3D_FORMAT_ENHMETAFILE, ORV3D_SCALE_TO_FIT, 0, 0, 0, 0));
    Orv3dDestroy(loose);
    EXPECT_TRUE(fake.calls.empty());
}

} // namespace
