// The pages' file dialogs: the default extension of a chosen name and the
// dialog run through the seams with its filter and initial name.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "pages/filedialog.h"
#include "pages/pageseams.h"

namespace {

// Checks how a default extension is added to a path, and how the file dialog wrapper fills the
// system's OPENFILENAMEW and reads it back. No real dialog appears: the page seams are replaced by
// functions that note the request in g_asked and give the prepared answer. A test must therefore
// set g_asked before running the dialog and put the old seams back afterwards.
TEST(DefaultExtension, AddedOnlyWhenTheLastComponentHasNoDot)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* expected;
    } cases[] = {
        {L"chart", L"chart.tq3"},
        {L"C:\\data\\my.charts\\chart", L"C:\\data\\my.charts\\chart.tq3"},
        {L"C:/data/my.charts/chart", L"C:/data/my.charts/chart.tq3"},
        {L"C:\\data\\my.charts\\chart.v2", L"C:\\data\\my.charts\\chart.v2"},
        {L"chart.", L"chart."},
        {L".hidden", L".hidden"},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, OrvWithDefaultExtension(c.path, L".tq3")) << std::string(c.path, c.path + wcslen(c.path));
    EXPECT_EQ(L"lv.lvl", OrvWithDefaultExtension(L"lv", L".lvl"));
}

// The first four fields are what the dialog was asked; the last three are the reply that record
// gives.
struct Asked {
    bool save = false;
    std::wstring initial;
    std::wstring filter;  // '|' for each terminator
    DWORD flags = 0;
    BOOL answer = TRUE;
    const wchar_t* chosen = L"C:\\out\\chart";
    DWORD index = 1;
};
// Global because the seam lambdas capture nothing and have no other place to leave their findings.
Asked g_asked;

BOOL record(OPENFILENAMEW* ofn, bool save)
{
    g_asked.save = save;
    g_asked.initial = ofn->lpstrFile;
    g_asked.filter.clear();
    // The filter is a run of strings closed by two terminators in a row. The loop stops at the
    // first of that final pair, so the noted text has no '|' at its end.
    for (const wchar_t* f = ofn->lpstrFilter; *f || f[1]; ++f)
        g_asked.filter += *f ? *f : L'|';
    g_asked.flags = ofn->Flags;
    if (g_asked.answer) {
        // The copy is limited to the caller's buffer, terminator included. On a cancelled dialog
        // neither buffer nor index is touched.
        lstrcpynW(ofn->lpstrFile, g_asked.chosen, ofn->nMaxFile);
        ofn->nFilterIndex = g_asked.index;
    }
    return g_asked.answer;
}

TEST(FileDialog, RunsThroughTheSeamWithItsFilterAndInitialName)
{
    OrvPageSeams s = {};
    s.getOpenFileName = [](OPENFILENAMEW* ofn) { return record(ofn, false); };
    s.getSaveFileName = [](OPENFILENAMEW* ofn) { return record(ofn, true); };
    OrvPageSeams old = OrvSetPageSeams(s);

    g_asked = Asked();
    g_asked.index = 2;
    OrvFileChoice choice;
    ASSERT_TRUE(OrvRunFileDialog(nullptr, true, L"*.tq3", L"Quorlane Plexa Files (*.tq3)|*.tq3|All Files (*.*)|*.*||",
                                 &choice));
    EXPECT_TRUE(g_asked.save);
    EXPECT_EQ(L"*.tq3", g_asked.initial);
    EXPECT_EQ(L"Quorlane Plexa Files (*.tq3)|*.tq3|All Files (*.*)|*.*", g_asked.filter);
    EXPECT_TRUE(g_asked.flags & OFN_HIDEREADONLY);
    EXPECT_TRUE(g_asked.flags & OFN_OVERWRITEPROMPT);
    EXPECT_EQ(L"C:\\out\\chart", choice.path);
    EXPECT_EQ(2u, choice.filterIndex);

    g_asked = Asked();
    g_asked.answer = FALSE;
    OrvFileChoice none;
    EXPECT_FALSE(OrvRunFileDialog(nullptr, false, L"*.lvl", L"A (*.lvl)|*.lvl||", &none));
    EXPECT_FALSE(g_asked.save);
    EXPECT_TRUE(none.path.empty());
    OrvSetPageSeams(old);
}

}  // namespace
