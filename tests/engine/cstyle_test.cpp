// Contour styles: the style of a level or zone, getting and setting one
// style, the drawing selections, and the styles file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cstyle.h"
#include "graph.h"
#include "messages.h"
#include "recording_driver.h"

namespace {

// Owns a bare chart, zeroed and then given just what the style functions read: the 100 default
// styles, the foreground colours, a colour depth and the levels. It is not made by Orv3dCreate, so
// the destructor frees its parts by hand.
struct StyleChart {
    Orv3dGraph *g;
    StyleChart(int levels = 10) {
        g = static_cast<Orv3dGraph *>(std::calloc(1, sizeof(Orv3dGraph)));
        g->CONTOUR_STYLES = make_default_cstyle_list(&g->contour_style_count);
        g->FOREGROUND_COLOR = 0;
        g->GRAPH_FOREGROUND_COLOR = -1;
        g->color_bits = 24;
        set_levels(levels);
    }
    ~StyleChart() { free_cstyle_list(g->CONTOUR_STYLES); std::free(g->levels); std::free(g); }
    void set_levels(int n) {
        // In the constructor levels is still null from calloc, and free accepts that. Later calls
        // replace the old array.
        std::free(g->levels);
        g->levels = n ? static_cast<double *>(std::malloc(n * sizeof(double))) : nullptr;
        for (int i = 0; i < n; i++) g->levels[i] = i;
        g->level_count = n;
    }
};

int redraws;
// Stands in for the redraw hook and counts just the calls with these bits, so a redraw asked for
// with other bits would not be counted.
void count_redraw(Orv3dGraph *, int bits) { if (bits == 31) redraws++; }

TEST(CStyleOfLevel, HundredStylesOverTenLevels)
{
    StyleChart c;
    // Ten levels bound eleven zones, 0 to 10, spread over 100 styles. Zone 3 gets 3 * 100 / 10 =
    // 30, while zone 10 would get 100 and is held to the last style, 99.
    struct { int zone, style; } cases[] = {{0, 0}, {3, 30}, {5, 50}, {10, 99}};
    for (auto &k : cases) {
        EXPECT_EQ(k.style, cstyle_number(c.g, k.zone)) << k.zone;
        // A last argument of 1 means the index is a zone and goes through cstyle_number; with 0 it
        // is the style's own position in the list.
        OrvCStyle *s = get_cstyle(c.g, k.zone, 1);
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(orv3d_default_cstyles()[k.style].fill_color, s->fill_color);
    }
    EXPECT_EQ(0xff0000, get_cstyle(c.g, 0, 1)->fill_color);     // blue
    EXPECT_EQ(0x090bff, get_cstyle(c.g, 10, 1)->fill_color);    // red
}

TEST(CStyleOfLevel, NoLevelsUseStyleZero)
{
    StyleChart c(0);
    EXPECT_EQ(0, cstyle_number(c.g, 0));
    EXPECT_EQ(0, cstyle_number(c.g, 7));
    EXPECT_NE(nullptr, get_cstyle(c.g, 0, 1));
    // Without levels there is a single zone, 0. cstyle_number still answers 0 for higher zones,
    // but get_cstyle checks the zone first and refuses zone 1.
    EXPECT_EQ(nullptr, get_cstyle(c.g, 1, 1));
}

TEST(GetCStyle, IndexBounds)
{
    StyleChart c;
    EXPECT_NE(nullptr, get_cstyle(c.g, 10, 1));      // the topmost zone
    EXPECT_EQ(nullptr, get_cstyle(c.g, 11, 1));
    EXPECT_EQ(nullptr, get_cstyle(c.g, -1, 1));
    EXPECT_NE(nullptr, get_cstyle(c.g, 99, 0));
    EXPECT_EQ(nullptr, get_cstyle(c.g, 100, 0));
    // With DEBUG set, a refused index also leaves a message. The last message is cleared first so
    // that an older one cannot satisfy the comparison.
    c.g->DEBUG = 1;
    orv3d_clear_last_message();
    get_cstyle(c.g, 100, 0);
    EXPECT_STREQ("        Attempt to get style failed.\n", orv3d_last_message());
    EXPECT_EQ(nullptr, get_cstyle(nullptr, 0, 0));
}

TEST(SetCStyle, RedrawsOnlyWhenTheChangeShows)
{
    StyleChart c;
    // The hook is global to the program, so it is saved here and put back at the end for the tests
    // that follow.
    void (*saved)(Orv3dGraph *, int) = orv3d_redraw_hook;
    orv3d_redraw_hook = count_redraw;
    redraws = 0;
    // A copy, not the chart's record: changing the record directly would leave set_cstyle with no
    // difference to find.
    OrvCStyle s = *get_cstyle(c.g, 5, 0);
    set_cstyle(c.g, 5, &s, 0);                       // identical: nothing to show
    EXPECT_EQ(0, redraws);
    s.fill_color = 0x123456;
    set_cstyle(c.g, 5, &s, 0);                       // no zones drawn
    EXPECT_EQ(0, redraws);
    // The change is stored even though nothing drawn depends on it; just the redraw is left out.
    EXPECT_EQ(0x123456, c.g->CONTOUR_STYLES[5]->fill_color);
    c.g->DRAW_ZONES = 1;
    s.fill_color = 0x654321;
    set_cstyle(c.g, 5, &s, 0);
    EXPECT_EQ(1, redraws);
    s.line_width = 3;                                 // lines not drawn
    set_cstyle(c.g, 5, &s, 0);
    EXPECT_EQ(1, redraws);
    // Projected contours at the top also count as drawn lines. The width moves on to 4 because 3
    // is already stored and would be no change.
    c.g->PROJECT_ZMAX = 1;
    s.line_width = 4;
    set_cstyle(c.g, 5, &s, 0);
    EXPECT_EQ(2, redraws);
    // Passing the chart's own record must be harmless, and an index out of range or a null style
    // is ignored. The count stays at 2 through all three calls.
    set_cstyle(c.g, 5, c.g->CONTOUR_STYLES[5], 0);   // its own record
    set_cstyle(c.g, 500, &s, 0);
    set_cstyle(c.g, 5, nullptr, 0);
    EXPECT_EQ(2, redraws);
    // By level: level 3 is style 30.
    s.fill_color = 0x0000aa;
    set_cstyle(c.g, 3, &s, 1);
    EXPECT_EQ(0x0000aa, c.g->CONTOUR_STYLES[30]->fill_color);
    orv3d_redraw_hook = saved;
}

TEST(LevelIsDrawn, LineAttributesByPattern)
{
    StyleChart c;
    RecordingDriver rec;
    rec.install(c.g);
    // The first attribute is the line width, with width 1 sent as 0. Pattern 4 changes the other
    // attributes and adds a dash list. Width 0 or pattern 1 means no line at all.
    struct { int width, pattern, drawn; std::vector<long> attrs; int dashes; } cases[] = {
        {1, 2, 1, {0, 1, 2, 3}, 0},
        {3, 2, 1, {3, 1, 2, 3}, 0},
        {2, 4, 1, {2, 2, 2, 2}, 1},
        {0, 2, 0, {}, 0},
        {2, 1, 0, {}, 0},
    };
    for (auto &k : cases) {
        // Level 3 of ten maps to style 30, so this is the record that level_is_drawn looks up.
        c.g->CONTOUR_STYLES[30]->line_width = k.width;
        c.g->CONTOUR_STYLES[30]->line_pattern = k.pattern;
        c.g->CONTOUR_STYLES[30]->line_color = 0x0000ff;
        // Earlier rows must not count: the checks below expect one call per row and read the first
        // record.
        rec.clear();
        EXPECT_EQ(k.drawn, level_is_drawn(c.g, 3));
        if (!k.drawn) {
            // An undrawn level must leave the driver untouched, with no colour or line state set
            // for nothing.
            EXPECT_TRUE(rec.records.empty()) << rec.dump();
            continue;
        }
        ASSERT_EQ(1, rec.count("set_foreground"));
        EXPECT_EQ(0x0000ff, rec.ops("set_foreground")[0].args[0]);
        ASSERT_EQ(1, rec.count("set_line_attributes"));
        EXPECT_EQ(k.attrs, rec.ops("set_line_attributes")[0].args);
        ASSERT_EQ(k.dashes, rec.count("set_dashes"));
        if (k.dashes) {
            // pattern, offset, count, then the list 1, 5
            EXPECT_EQ((std::vector<long>{4, 0, 2, 1, 5}), rec.ops("set_dashes")[0].args);
        }
    }
    // A three-dimensional surface draws every pattern solid.
    c.g->CONTOUR_STYLES[30]->line_pattern = 4;
    // This entry makes the surface count as three-dimensional. The pattern is still the dotted
    // one, so the missing dash call comes from the view and not from the style.
    c.g->data_to_cube[10] = 1.0;
    rec.clear();
    EXPECT_EQ(1, level_is_drawn(c.g, 3));
    EXPECT_EQ(0, rec.count("set_dashes"));
}

TEST(ZoneColors, FillAndMeshLine)
{
    StyleChart c;
    RecordingDriver rec;
    rec.install(c.g);
    // Zone 5 of ten levels is style 50, and zone 10 below is style 99, the last one.
    select_zone_fill_color(c.g, 5);
    ASSERT_EQ(1, rec.count("set_solid_fill"));
    EXPECT_EQ(orv3d_default_cstyles()[50].fill_color, rec.ops("set_solid_fill")[0].args[0]);
    select_zone_line_color(c.g, 10);
    EXPECT_EQ(0x090bff, rec.ops("set_solid_line")[0].args[0]);
    // With one colour bit the style's colour is passed over for the graph foreground. The
    // recording was not cleared, so this second line call is at index 1.
    c.g->color_bits = 1;                       // monochrome: the foreground
    c.g->GRAPH_FOREGROUND_COLOR = 0x111111;
    select_zone_line_color(c.g, 10);
    EXPECT_EQ(0x111111, rec.ops("set_solid_line")[1].args[0]);
}

TEST(GetCStyles, InstallsTheDefaults)
{
    StyleChart c;
    // A changed colour marks the old list. Orv3dGetCStyles puts the defaults back and returns the
    // chart's own list, so it is left to the fixture to free.
    c.g->CONTOUR_STYLES[0]->fill_color = 1;
    OrvCStyle **list = Orv3dGetCStyles(c.g);
    ASSERT_EQ(c.g->CONTOUR_STYLES, list);
    EXPECT_EQ(100, c.g->contour_style_count);
    EXPECT_EQ(0xff0000, list[0]->fill_color);
}

// ---- the styles file ----

std::string read_text(const std::string &path)
{
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void write_text(const std::string &path, const std::string &text)
{
    // Binary mode keeps the newlines as given on platforms that would otherwise translate them.
    std::ofstream f(path, std::ios::binary);
    f << text;
}

int list_count(OrvCStyle **l)
{
    int n = 0;
    while (l && l[n]) n++;
    return n;
}

TEST(CStylesFileRead, FieldsAndNames)
{
    std::string path = "cstyles_read.sty";
    // Lines starting with an exclamation mark, empty lines and lines of blanks hold no style, and
    // the last line counts although it has no newline. That leaves three styles.
    write_text(path, "!Contour Styles for x\n\nRed Black 2 dotted\n#102030 (Automatic) 0 LpatDashDot\n"
                     "   \nnosuchcolor blue 1 SOLID");
    char msg[256] = "";
    OrvCStyle **l = read_cstyles(path.c_str(), msg, sizeof msg);
    ASSERT_EQ(3, list_count(l)) << msg;
    EXPECT_EQ(0x0000ff, l[0]->fill_color);
    EXPECT_EQ(0x000000, l[0]->line_color);
    EXPECT_EQ(2, l[0]->line_width);
    EXPECT_EQ(4, l[0]->line_pattern);
    EXPECT_EQ(0x302010, l[1]->fill_color);
    EXPECT_EQ(-1, l[1]->line_color);
    EXPECT_EQ(7, l[1]->line_pattern);
    EXPECT_EQ(0, l[2]->fill_color);            // a colour that does not parse is black
    EXPECT_EQ(2, l[2]->line_pattern);
    free_cstyle_list(l);
    write_text(path, "!only comments\n\n");
    // A file with no styles in it gives null, not an empty list.
    EXPECT_EQ(nullptr, read_cstyles(path.c_str(), msg, sizeof msg));
    std::remove(path.c_str());
}

TEST(CStylesFileRead, ErrorsNameTheLine)
{
    std::string path = "cstyles_bad.sty";
    struct { std::string text, msg; } cases[] = {
        {"!c\nRed Black 2\n", "Error on line 2 of file " + path + " - not enough fields"},
        {"Red Black x Solid\n", "Error on line 1 of file " + path + " - not enough fields"},
        {"\n!c\nRed Black 2 Wavy\n", "Error on line 3 of file " + path + " - unknown pattern Wavy"},
        {"Red Black 1 Solid\n" + std::string(2100, 'a') + "\n", "Error on line 2 of file " + path + " - line too long"},
    };
    for (auto &k : cases) {
        write_text(path, k.text);
        char msg[256] = "";
        EXPECT_EQ(nullptr, read_cstyles(path.c_str(), msg, sizeof msg));
        EXPECT_EQ(k.msg, msg);
    }
    char msg[256] = "";
    EXPECT_EQ(nullptr, read_cstyles("no_such_dir/a.sty", msg, sizeof msg));
    EXPECT_STREQ("Unable to read data from no_such_dir/a.sty\n", msg);
    std::remove(path.c_str());
}

TEST(CStylesFileWrite, RoundTripOfEveryField)
{
    int n = 0;
    OrvCStyle **l = make_default_cstyle_list(&n);
    // Each change reaches a different field or spelling, so the file has to carry the default
    // colour, a named colour and a hexadecimal one, as well as widths and patterns other than the
    // usual ones.
    l[0]->line_color = -1;                      // the default colour
    l[1]->fill_color = 0x0000ff;                // a named colour
    l[2]->line_width = 7;
    l[3]->line_pattern = 6;
    l[4]->fill_color = 0x123456;                // no name: hexadecimal
    std::string path = "cstyles_rt.sty";
    char msg[256] = "";
    ASSERT_EQ(1, write_cstyles(l, path.c_str(), msg, sizeof msg)) << msg;
    std::string text = read_text(path);
    EXPECT_EQ(0u, text.find("!Contour Styles for " + path + "\n"));
    EXPECT_NE(std::string::npos, text.find("\nRed "));
    EXPECT_NE(std::string::npos, text.find(" (Automatic) 1 LpatSolid\n"));
    OrvCStyle **back = read_cstyles(path.c_str(), msg, sizeof msg);
    ASSERT_EQ(100, list_count(back)) << msg;
    for (int i = 0; i < 100; i++) {
        EXPECT_EQ(l[i]->fill_color, back[i]->fill_color) << i;
        EXPECT_EQ(l[i]->line_color, back[i]->line_color) << i;
        EXPECT_EQ(l[i]->line_width, back[i]->line_width) << i;
        EXPECT_EQ(l[i]->line_pattern, back[i]->line_pattern) << i;
    }
    free_cstyle_list(back);
    // A pattern without a name is refused before the file is touched.
    l[50]->line_pattern = 9;
    EXPECT_EQ(0, write_cstyles(l, path.c_str(), msg, sizeof msg));
    // The message counts styles from one, so index 50 is reported as 51.
    EXPECT_EQ("Cannot format pattern field -> style - 51 file - " + path, std::string(msg));
    // The earlier file must survive a refused write, which means the patterns are checked before
    // the file is opened for writing. A null list below leaves it alone too.
    EXPECT_EQ(text, read_text(path));
    EXPECT_EQ(0, write_cstyles(nullptr, path.c_str(), msg, sizeof msg));
    EXPECT_EQ(text, read_text(path));
    free_cstyle_list(l);
    std::remove(path.c_str());
}

} // namespace
