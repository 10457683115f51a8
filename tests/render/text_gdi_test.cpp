// The TrueType outline renderer and the rotated GDI font renderer, drawn
// for real into DIB sections and metafiles under GDI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "stroke_fonts.h"
#include "text.h"
#include "text_fixture.h"

namespace {

// Two tests check arithmetic helpers with no device at all. The fixture tests share one chart and
// font on a white canvas and mostly judge a drawing by counting or boxing the pixels that are no
// longer white. Where the shape matters, the chart's dc is pointed at an enhanced metafile, whose
// polygon records are read back through a callback, and the dc is set back to the canvas before
// the metafile is closed. Hand-built glyph buffers go straight to draw_glyph_outline, so that
// sizes, types and coordinates can be chosen exactly. The last tests also save their pictures as
// bitmaps.
const double kPi = 3.14159265358979323846;

// A TrueType face that this system has.
const char *truetype_face()
{
    // Static, so the search runs on the first call alone and the pointer returned by c_str() stays
    // valid after the function ends.
    static std::string face;
    if (face.empty()) {
        for (const char *f : {"Liberation Sans", "Arial", "Tahoma", "DejaVu Sans"}) {
            HDC dc = GetDC(nullptr);
            Orv3dFont font = make_font(f, 20, 80);
            HFONT h = CreateFontIndirectA(&font.logfont);
            HGDIOBJ old = SelectObject(dc, h);
            char name[LF_FACESIZE] = "";
            GetTextFaceA(dc, sizeof name, name);
            OUTLINETEXTMETRICA otm;
            otm.otmSize = sizeof otm;
            UINT ok = GetOutlineTextMetricsA(dc, sizeof otm, &otm);
            // The old font goes back first, because GDI does not delete a font while it is
            // selected into a DC.
            SelectObject(dc, old);
            DeleteObject(h);
            ReleaseDC(nullptr, dc);
            // GDI silently substitutes another face for one it lacks, so the face really selected
            // must bear the requested name. Outline metrics fail for fonts without outlines, which
            // rules out a bitmap font of the same name.
            if (ok && _stricmp(name, f) == 0) {
                face = f;
                break;
            }
        }
        // With no match the request is still for Arial, and GDI maps it to whatever it has.
        if (face.empty())
            face = "Arial";
    }
    return face.c_str();
}

std::string out_path(const char *name)
{
    return std::string(name);   // the test's working directory is in the build folder
}

TEST(GdiRotation, AnglesToEscapementAndFlip)
{
    struct Case { double degrees_ccw; int r; int flip; };
    // Rotations are in tenths of a degree. Text turned past 90 degrees is turned back by half a
    // circle and marked with flip -1, so it never reads upside down: 91 - 180 = -89 gives -890,
    // and 180 gives 0. An angle of 270 is the same direction as -90, so it gives -900 with no
    // flip.
    const Case cases[] = {
        {0, 0, 1}, {45, 450, 1}, {90, 900, 1}, {91, -890, -1}, {180, 0, -1}, {270, -900, 1}, {-45, -450, 1},
    };
    for (const Case &c : cases) {
        // Counter-clockwise on screen is towards -y on the device.
        double a = std::atan2(-std::sin(c.degrees_ccw * kPi / 180.0), std::cos(c.degrees_ccw * kPi / 180.0));
        // Zero is neither of the expected values, so a match shows that the call wrote the flip.
        int flip = 0;
        int r = text_gdi_rotation(a, &flip);
        EXPECT_NEAR(r, c.r, 1) << c.degrees_ccw;
        EXPECT_EQ(flip, c.flip) << c.degrees_ccw;
    }
}

TEST(SplineFlattening, TwoToSixtyFourSegments)
{
    POINT a = {10, 10}, b = {10, 10}, c = {10, 10};
    // The return value is half the segment count: 1 and 32 here mean the 2 and 64 segments at the
    // ends of the range.
    EXPECT_EQ(2 * text_spline_pieces(&a, &b, &c), 2);           // shorter than half a pixel
    POINT p0 = {0, 0}, p1 = {3, 4}, p2 = {6, 8};
    EXPECT_EQ(text_spline_pieces(&p0, &p1, &p2), 10);          // 5 + 5 + 0.5
    POINT q0 = {0, 0}, q1 = {1000, 0}, q2 = {2000, 0};
    EXPECT_EQ(2 * text_spline_pieces(&q0, &q1, &q2), 64);      // long pieces: at most 64
    // Far-apart points: squared distances beyond 32 bits still give 64.
    POINT r0 = {-1000000, -1000000}, r1 = {1000000, 1000000}, r2 = {-1000000, 1000000};
    // The legs have squared lengths of 8e12 and 4e12, far above the 4.3e9 that 32 bits hold. A
    // wrapped sum could come out small or negative and give too few pieces.
    EXPECT_EQ(text_spline_pieces(&r0, &r1, &r2), 32);
}

struct Found {
    int polypolygons = 0;
    std::vector<std::vector<POINT>> contours;
};

// GDI may record a polypolygon with 16-bit or 32-bit points, so both record types are read into
// the same list of contours.
int CALLBACK collect_polypolygons(HDC, HANDLETABLE *, const ENHMETARECORD *rec, int, LPARAM lp)
{
        Found *f = reinterpret_cast<Found *>(lp);
        if (rec->iType == EMR_POLYPOLYGON16) {
            const EMRPOLYPOLYGON16 *pp = reinterpret_cast<const EMRPOLYPOLYGON16 *>(rec);
            f->polypolygons++;
            // aPolyCounts is declared with one element but holds nPolys of them, so the points
            // start after the last count and not at the struct's own point member.
            const POINTS *pts = reinterpret_cast<const POINTS *>(pp->aPolyCounts + pp->nPolys);
            // k runs on through the points of all polygons while j restarts for each one, because
            // the points are stored in one unbroken array.
            for (DWORD i = 0, k = 0; i < pp->nPolys; i++) {
                std::vector<POINT> c;
                for (DWORD j = 0; j < pp->aPolyCounts[i]; j++, k++)
                    c.push_back(POINT{pts[k].x, pts[k].y});
                f->contours.push_back(c);
            }
        } else if (rec->iType == EMR_POLYPOLYGON) {
            const EMRPOLYPOLYGON *pp = reinterpret_cast<const EMRPOLYPOLYGON *>(rec);
            f->polypolygons++;
            const POINTL *pts = reinterpret_cast<const POINTL *>(pp->aPolyCounts + pp->nPolys);
            for (DWORD i = 0, k = 0; i < pp->nPolys; i++) {
                std::vector<POINT> c;
                for (DWORD j = 0; j < pp->aPolyCounts[i]; j++, k++)
                    c.push_back(POINT{pts[k].x, pts[k].y});
                f->contours.push_back(c);
            }
        }
    // A zero here would stop the enumeration at this record.
    return 1;
}

class TrueTypeText : public ::testing::Test {
protected:
    // The dc and the flags are set before the pen and font calls, which work on the chart's
    // current state.
    void SetUp() override
    {
        g = make_text_chart(13, 80);
        g->USE_TRUETYPE = 1;
        g->DRAW_MESH = 1;        // three-dimensional: FONT_ROTATION 2 takes the outlines
        g->FONT_ROTATION = 2;
        g->dc = canvas.dc();
        font = make_font(truetype_face(), 24, 80);
        draw_procs.set_solid_line(g, 0x000000);   // the pen colour fills the glyphs
        outline_text_height(g, &font);
    }
    void TearDown() override
    {
        free_text_chart(g);
        if (font.handle)
            DeleteObject(font.handle);
    }

    // A member of the fixture, so its DC is still there when TearDown frees the chart.
    TextCanvas canvas{400, 300};
    Orv3dGraph *g = nullptr;
    Orv3dFont font;
};

TEST_F(TrueTypeText, CurrentFontComesInEmUnits)
{
    OUTLINETEXTMETRICA otm;
    std::memset(&otm, 0, sizeof otm);
    otm.otmSize = sizeof otm;
    ASSERT_TRUE(get_outline_metrics(g, sizeof otm, &otm));
    // A negative lfHeight asks for the em height, so a face with an em square of 2048 is created
    // at -2048 and its outlines come in the font's own design units.
    EXPECT_EQ(g->text_font.logfont.lfHeight, -static_cast<LONG>(otm.otmEMSquare));
    EXPECT_GT(g->text_font.height, 0);
    EXPECT_NE(g->text_font.handle, nullptr);
    EXPECT_EQ(g->driver_font.handle, g->text_font.handle);
}

// The four draws follow each other with no clearing between them, so the one count at the end
// covers them all.
TEST_F(TrueTypeText, EmptyStringsDrawNothingInAnyRenderer)
{
    double m[16];
    plane_matrix(m, 1000.0, 50.0, 150.0);
    EXPECT_EQ(text_width(g, ""), 0);
    EXPECT_EQ(truetype_text_width(g, ""), 0);
    draw_outline_text(g, m, "");
    draw_gdi_text(g, m, "");
    draw_stroke_text(g, m, "");
    draw_text(g, m, "");
    EXPECT_EQ(canvas.inked(), 0);
}

TEST_F(TrueTypeText, WidthGrowsWithTheStrokeSize)
{
    int w = text_width(g, "Chart");
    EXPECT_GT(w, 0);
    g->text_font.stroke_size = 160;
    int w2 = text_width(g, "Chart");
    // Widths are whole numbers, so any rounding in w is doubled along with it; hence the tolerance
    // of 1.
    EXPECT_NEAR(w2, 2 * w, 1);
    EXPECT_GT(text_width(g, "Chart Chart"), w2);
}

TEST_F(TrueTypeText, OutlineOfOIsOnePolyPolygonOfTwoClosedContours)
{
    HDC ref = GetDC(nullptr);
    HDC emf = CreateEnhMetaFileA(ref, nullptr, nullptr, nullptr);
    ReleaseDC(nullptr, ref);
    ASSERT_NE(emf, nullptr);
    // A new metafile DC starts with its own default font; the one SetUp arranged for the canvas
    // does not carry over.
    SelectObject(emf, g->text_font.handle);
    g->window_dc = canvas.dc();   // asked when the metafile cannot answer
    g->dc = emf;
    double m[16];
    plane_matrix(m, 1000.0, 50.0, 150.0);
    draw_outline_text(g, m, "O");
    // Closing ends the life of the metafile's DC, so the chart must stop pointing at it first.
    g->dc = canvas.dc();
    HENHMETAFILE h = CloseEnhMetaFile(emf);
    ASSERT_NE(h, nullptr);

    Found found;
    // With no DC and no rectangle nothing is played; the callback just receives each record.
    EnumEnhMetaFile(nullptr, h, collect_polypolygons, &found, nullptr);
    DeleteEnhMetaFile(h);

    EXPECT_EQ(found.polypolygons, 1);
    ASSERT_EQ(found.contours.size(), 2u);
    for (const auto &c : found.contours) {
        ASSERT_GE(c.size(), 4u);
        EXPECT_EQ(c.front().x, c.back().x);
        EXPECT_EQ(c.front().y, c.back().y);
        // No point repeats the one before it.
        for (size_t i = 1; i < c.size() - 1; i++)
            EXPECT_FALSE(c[i].x == c[i - 1].x && c[i].y == c[i - 1].y);
    }
}

TEST_F(TrueTypeText, LeadingSpaceShiftsTheOutline)
{
    double m[16];
    plane_matrix(m, 1000.0, 20.0, 150.0);
    draw_outline_text(g, m, "I");
    RECT a;
    ASSERT_TRUE(canvas.ink_box(&a));
    canvas.clear();
    draw_outline_text(g, m, " I");
    RECT b;
    ASSERT_TRUE(canvas.ink_box(&b));
    EXPECT_GT(b.left, a.left + 3);
    // A leading space moves the glyph along the baseline alone, so the top row must not change.
    EXPECT_EQ(b.top, a.top);
}

// A native outline buffer built by hand.
struct Outline {
    // Laid out as GDI returns native outlines: a polygon header, then its curve records, then the
    // next header.
    std::vector<unsigned char> bytes;
    // Offset of the current polygon's header. An offset survives the vector moving its storage as
    // it grows, where a pointer would not.
    size_t polygon = 0;
    // Splits a number into a signed whole part and an unsigned fraction of 65536. Floor keeps this
    // right below zero: -0.5 becomes -32768, stored as value -1 and fract 32768, that is -1 + 0.5.
    static FIXED fx(double v)
    {
        FIXED f;
        long x = static_cast<long>(std::floor(v * 65536.0));
        f.value = static_cast<short>(x >> 16);
        f.fract = static_cast<WORD>(x & 0xFFFF);
        return f;
    }
    void begin(double x, double y, DWORD type = TT_POLYGON_TYPE)
    {
        polygon = bytes.size();
        TTPOLYGONHEADER h;
        // Counts the header alone for now; curve() enlarges it with each record added.
        h.cb = sizeof h;
        h.dwType = type;
        h.pfxStart.x = fx(x);
        h.pfxStart.y = fx(y);
        put(&h, sizeof h);
    }
    // Needs a begin() before it, since it updates that polygon's header. The start point lives in
    // the header and is not repeated in pts.
    void curve(WORD type, const std::vector<std::pair<double, double>> &pts)
    {
        WORD head[2] = {type, static_cast<WORD>(pts.size())};
        put(head, sizeof head);
        for (auto &p : pts) {
            POINTFX q = {fx(p.first), fx(p.second)};
            put(&q, sizeof q);
        }
        // The size covers the header and all curves so far: a line record of three points gives 16
        // + 4 + 3 * 8 = 44 bytes.
        reinterpret_cast<TTPOLYGONHEADER *>(&bytes[polygon])->cb = static_cast<DWORD>(bytes.size() - polygon);
    }
    void put(const void *p, size_t n)
    {
        const unsigned char *b = static_cast<const unsigned char *>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
};

TEST_F(TrueTypeText, MalformedOutlinesAreAbandonedWithinTheirBytes)
{
    double m[16];
    // One outline unit is one pixel, with the origin at the middle of the 400 by 300 canvas.
    plane_matrix(m, 1.0, 200.0, 150.0);
    Outline good;
    good.begin(0, 0);
    good.curve(TT_PRIM_LINE, {{50, 0}, {50, 50}, {0, 50}});
    EXPECT_EQ(draw_glyph_outline(g, good.bytes.data(), static_cast<DWORD>(good.bytes.size()), m, 1.0, 0, 0), 1);
    // The filled square covers about 50 * 50 = 2500 pixels, well over the limit, whereas a bare
    // outline of it would stay near 200.
    EXPECT_GT(canvas.inked(), 1000);
    canvas.clear();

    // The polygon claims more bytes than were returned.
    EXPECT_EQ(draw_glyph_outline(g, good.bytes.data(), static_cast<DWORD>(good.bytes.size() - 8), m, 1.0, 0, 0), 0);
    // A curve's point count runs past its polygon.
    Outline over = good;
    // The first curve record starts right after the header.
    reinterpret_cast<TTPOLYCURVE *>(&over.bytes[sizeof(TTPOLYGONHEADER)])->cpfx = 4000;
    EXPECT_EQ(draw_glyph_outline(g, over.bytes.data(), static_cast<DWORD>(over.bytes.size()), m, 1.0, 0, 0), 0);
    // A polygon of another type, a curve of another type, a one-point spline.
    Outline other;
    other.begin(0, 0, 7);
    other.curve(TT_PRIM_LINE, {{50, 0}, {50, 50}});
    EXPECT_EQ(draw_glyph_outline(g, other.bytes.data(), static_cast<DWORD>(other.bytes.size()), m, 1.0, 0, 0), 0);
    Outline cubic;
    cubic.begin(0, 0);
    cubic.curve(3, {{50, 0}, {50, 50}, {0, 50}});
    EXPECT_EQ(draw_glyph_outline(g, cubic.bytes.data(), static_cast<DWORD>(cubic.bytes.size()), m, 1.0, 0, 0), 0);
    Outline single;
    single.begin(0, 0);
    // A quadratic spline needs at least a control point and an end point.
    single.curve(TT_PRIM_QSPLINE, {{50, 0}});
    EXPECT_EQ(draw_glyph_outline(g, single.bytes.data(), static_cast<DWORD>(single.bytes.size()), m, 1.0, 0, 0), 0);
    // A header cut short claims less than itself.
    Outline tiny = good;
    reinterpret_cast<TTPOLYGONHEADER *>(&tiny.bytes[0])->cb = 4;
    EXPECT_EQ(draw_glyph_outline(g, tiny.bytes.data(), static_cast<DWORD>(tiny.bytes.size()), m, 1.0, 0, 0), 0);
    // The canvas was cleared after the good outline, so this also shows that no rejected outline
    // was drawn in part.
    EXPECT_EQ(canvas.inked(), 0);
}

TEST_F(TrueTypeText, LargeOutlinesGrowTheirArrays)
{
    // 2000 distinct points on a circle and 120 contours: both arrays grow.
    double m[16];
    plane_matrix(m, 1.0, 200.0, 150.0);
    Outline o;
    for (int c = 0; c < 120; c++) {
        // Lays the contours out in 12 columns and 10 rows: cx runs from -180 to 150 and cy from
        // -140 to 112.
        double cx = (c % 12) * 30.0 - 180.0, cy = (c / 12) * 28.0 - 140.0;
        o.begin(cx + 12, cy);
        std::vector<std::pair<double, double>> pts;
        int n = c == 0 ? 2000 : 8;
        // Starts at 1 because angle 0 is the header's start point on the small circles. The first
        // contour has ten times their radius.
        for (int i = 1; i < n; i++) {
            double a = 2 * kPi * i / n;
            pts.push_back({cx + 12 * std::cos(a) * (c == 0 ? 10 : 1), cy + 12 * std::sin(a) * (c == 0 ? 10 : 1)});
        }
        o.curve(TT_PRIM_LINE, pts);
        // a spline record too
        o.curve(TT_PRIM_QSPLINE, {{cx + 14, cy + 2}, {cx + 13, cy + 1}, {cx + 12, cy}});
    }
    EXPECT_EQ(draw_glyph_outline(g, o.bytes.data(), static_cast<DWORD>(o.bytes.size()), m, 1.0, 0, 0), 1);
    EXPECT_GT(canvas.inked(), 1000);
}

TEST_F(TrueTypeText, SixteenBitRangeOnMetafilesAndElsewhere)
{
    Outline o;
    o.begin(0, 0);
    o.curve(TT_PRIM_LINE, {{100, 0}, {100, 100}, {0, 100}});
    double m[16];
    plane_matrix(m, 1.0, 0.0, 0.0);
    // Scaled far out: x reaches 100 * 500 = 50000.
    HDC wmf = CreateMetaFileA(nullptr);
    ASSERT_NE(wmf, nullptr);
    g->dc = wmf;
    // Records of the old metafile format hold 16-bit coordinates, so 50000 cannot be stored and
    // the glyph is refused. At scale 1.0 the same outline reaches only 100 and is drawn.
    EXPECT_EQ(draw_glyph_outline(g, o.bytes.data(), static_cast<DWORD>(o.bytes.size()), m, 500.0, 0, 0), 0);
    EXPECT_EQ(draw_glyph_outline(g, o.bytes.data(), static_cast<DWORD>(o.bytes.size()), m, 1.0, 0, 0), 1);
    DeleteMetaFile(CloseMetaFile(wmf));
    // Elsewhere the points are held at the edge of the range and drawn.
    HDC ref = GetDC(nullptr);
    HDC emf = CreateEnhMetaFileA(ref, nullptr, nullptr, nullptr);
    ReleaseDC(nullptr, ref);
    ASSERT_NE(emf, nullptr);
    g->dc = emf;
    EXPECT_EQ(draw_glyph_outline(g, o.bytes.data(), static_cast<DWORD>(o.bytes.size()), m, 500.0, 0, 0), 1);
    g->dc = canvas.dc();
    HENHMETAFILE h = CloseEnhMetaFile(emf);
    Found found;
    EnumEnhMetaFile(nullptr, h, collect_polypolygons, &found, nullptr);
    DeleteEnhMetaFile(h);
    ASSERT_EQ(found.polypolygons, 1);
    ASSERT_EQ(found.contours.size(), 1u);
    // One pair of extremes serves both axes: x runs from 0 upwards and y from 0 downwards, so the
    // largest value comes from x and the smallest from y.
    LONG most = 0, least = 0;
    for (const POINT &p : found.contours[0]) {
        most = std::max(most, std::max(p.x, p.y));
        least = std::min(least, std::min(p.x, p.y));
    }
    EXPECT_EQ(most, 32767);
    EXPECT_EQ(least, -32768);   // glyph y up is device y up: -50000 held at the edge
}

TEST_F(TrueTypeText, UnderlineAddsABar)
{
    double m[16];
    plane_matrix(m, 1000.0, 20.0, 150.0);
    draw_outline_text(g, m, "ab");
    int plain = canvas.inked();
    canvas.clear();
    // Only the flag changes, not the font handle, so the extra ink must come from the renderer
    // reading lfUnderline.
    g->text_font.logfont.lfUnderline = 1;
    draw_outline_text(g, m, "ab");
    EXPECT_GT(canvas.inked(), plain + 20);
}

// The pictures: every stroke font, and TrueType text in three planes.
TEST(TextPictures, AllStrokeFonts)
{
    // Seventeen rows of 40 pixels and a margin of 20. An eighteenth font would have its baseline
    // at 30 + 17 * 40 = 710, below the 700 rows of the bitmap.
    TextCanvas canvas(760, 17 * 40 + 20);
    Orv3dGraph *g = make_text_chart(0, 60);
    g->dc = canvas.dc();
    draw_procs.set_solid_line(g, 0x000000);
    for (int i = 0; i < ORV_STROKE_FONT_COUNT; i++) {
        double m[16];
        plane_matrix(m, 250.0, 10.0, 30.0 + i * 40);   // cell 0.12 units = 30 pixels
        g->text_font.stroke_font = i;
        std::string s = std::string(orv_stroke_fonts[i].name) + ": AaBbQqGg 0123 &?!";
        draw_text(g, m, s.c_str());
    }
    EXPECT_GT(canvas.inked(), 5000);
    EXPECT_TRUE(canvas.save_bmp(out_path("text_stroke_fonts.bmp")));
    free_text_chart(g);
}

TEST(TextPictures, TrueTypeInThreePlanes)
{
    TextCanvas canvas(640, 480);
    Orv3dGraph *g = make_text_chart(13, 100);
    g->USE_TRUETYPE = 1;
    g->DRAW_MESH = 1;
    g->FONT_ROTATION = 2;
    g->dc = canvas.dc();
    Orv3dFont font = make_font(truetype_face(), 24, 100);
    outline_text_height(g, &font);
    draw_procs.set_solid_fill(g, 0x000000);

    // An oblique projection of the three planes of a cube: x along the
    // baseline in each plane, plane y downward on the glyphs.
    double m[16];
    // xy plane: upright on the screen, a little sheared.
    std::memset(m, 0, sizeof m);
    // The first row gives device x = 300 * x + 60, the second device y = 300 * y + 80.
    m[0] = 300; m[1] = 0;   m[3] = 60;
    m[4] = 0;   m[5] = 300; m[7] = 80;
    m[10] = 1;  m[15] = 1;
    draw_text(g, m, "Plane XY");
    // a plane leaning back: baseline along x, glyph y recedes up-right
    std::memset(m, 0, sizeof m);
    m[0] = 300; m[1] = 150; m[3] = 80;
    m[4] = 0;   m[5] = 120; m[7] = 260;
    m[10] = 1;  m[15] = 1;
    draw_text(g, m, "Plane XZ");
    // a side plane: baseline going up-right, glyphs upright
    std::memset(m, 0, sizeof m);
    m[0] = 260; m[1] = 0;   m[3] = 330;
    // Each unit along the baseline moves 260 pixels right and 130 up, a slope of one half, while
    // glyph y stays vertical.
    m[4] = -130; m[5] = 300; m[7] = 430;
    m[10] = 1;  m[15] = 1;
    draw_text(g, m, "Plane YZ");
    // and the plain GDI renderer, turned by 30 degrees and by 150 (flipped)
    g->DRAW_MESH = 0;
    g->FONT_ROTATION = 1;
    // The font is set up again because the flags now choose the GDI renderer, not the outlines the
    // earlier call prepared for.
    outline_text_height(g, &font);
    std::memset(m, 0, sizeof m);
    double c = std::cos(30 * kPi / 180), s = std::sin(30 * kPi / 180);
    m[0] = 300 * c; m[1] = 300 * s; m[3] = 380;
    // The minus sign makes the baseline climb, since device y points down: cos 30 is about 0.866,
    // so a unit of text moves 260 pixels right and 150 up.
    m[4] = -300 * s; m[5] = 300 * c; m[7] = 120;
    m[10] = 1; m[15] = 1;
    draw_text(g, m, "GDI 30");
    // At 150 degrees the baseline runs up and to the left. The rotation becomes 150 - 180 = -30
    // degrees with flip -1, as in the angle test.
    c = std::cos(150 * kPi / 180); s = std::sin(150 * kPi / 180);
    // Only these six entries change; the zeros and the two ones from the matrix above still hold.
    m[0] = 300 * c; m[1] = 300 * s; m[3] = 600;
    m[4] = -300 * s; m[5] = 300 * c; m[7] = 380;
    draw_text(g, m, "GDI 150");
    EXPECT_GT(canvas.inked(), 3000);
    EXPECT_TRUE(canvas.save_bmp(out_path("text_truetype_planes.bmp")));
    free_text_chart(g);
    if (font.handle)
        DeleteObject(font.handle);
}

}  // namespace
