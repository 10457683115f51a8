// recording_driver.cpp -- the recording drawing-operations table.
#include "recording_driver.h"

#include <cstring>
#include <sstream>

#include "graph.h"

namespace {

// Logs drawing calls instead of performing them. Functions in a drawing table each append a record
// to the recorder that g_active points to, ignoring the graph they are given, so calls on
// different graphs land in one list in call order. Constructing a recorder fills its table, saves
// the current hooks and makes it active; destroying it puts the earlier state back. The query
// methods then filter or print the records.
RecordingDriver *g_active = nullptr;

// The returned reference points into the records vector, so it must be filled in before the next
// add(), which may reallocate. With no active recorder a shared dummy is reset and handed out, so
// hooks can write to the result without a null check.
DrawRecord &add(const char *op)
{
    static DrawRecord dummy;
    if (!g_active)
        return dummy = DrawRecord();
    g_active->records.push_back(DrawRecord());
    DrawRecord &r = g_active->records.back();
    r.op = op;
    return r;
}

void put_points(DrawRecord &r, const Orv3dDevPoint *p, int count)
{
    // A null or empty list leaves points empty, while the raw count still shows in args. The
    // points are copied, so the record outlives the caller's array.
    if (p && count > 0)
        r.points.assign(p, p + count);
}

// The macro argument gives both the function's suffix and the logged string: REC_LINE(draw_line)
// defines rec_draw_line, which logs "draw_line". Tests look records up by that exact string.
#define REC_LINE(name) \
    void rec_##name(Orv3dGraph *, int a, int b, int c, int d) { add(#name).args = {a, b, c, d}; }
#define REC_LINES(name) \
    void rec_##name(Orv3dGraph *, const Orv3dDevPoint *p, int n, int mode) \
    { DrawRecord &r = add(#name); r.args = {n, mode}; put_points(r, p, n); }
#define REC_POLY(name) \
    void rec_##name(Orv3dGraph *, const Orv3dDevPoint *p, int n, int shape, int mode) \
    { DrawRecord &r = add(#name); r.args = {n, shape, mode}; put_points(r, p, n); }
#define REC_ARC(name) \
    void rec_##name(Orv3dGraph *, int x, int y, int w, int h, int a, int e) { add(#name).args = {x, y, w, h, a, e}; }

REC_LINE(draw_line)
REC_LINES(draw_lines)
REC_LINE(draw_rectangle)
REC_ARC(draw_arc)
REC_POLY(fill_polygon)
REC_LINE(fill_rectangle)
REC_ARC(fill_arc)
REC_LINE(draw_line2)
REC_LINES(draw_lines2)
REC_LINE(draw_rectangle2)
REC_ARC(draw_arc2)
REC_POLY(fill_polygon2)
REC_LINE(fill_rectangle2)
REC_ARC(fill_arc2)

void rec_draw_string(Orv3dGraph *, int x, int y, const char *t)
{
    DrawRecord &r = add("draw_string");
    r.args = {x, y};
    r.text = t ? t : "";
}
void rec_draw_string_aligned(Orv3dGraph *, int x, int y, const char *t, int al)
{
    DrawRecord &r = add("draw_string_aligned");
    r.args = {x, y, al};
    r.text = t ? t : "";
}
void rec_set_clip_rectangle(Orv3dGraph *, const Orv3dBox *b)
{
    DrawRecord &r = add("set_clip_rectangle");
    // No box is logged as "none" without args, which keeps it distinct from a box of zeros.
    if (b)
        r.args = {b->x, b->y, b->width, b->height};
    else
        r.text = "none";
}
void rec_set_background(Orv3dGraph *, long c) { add("set_background").args = {c}; }
void rec_set_dashes(Orv3dGraph *, int pattern, int offset, const DWORD *list, int count)
{
    DrawRecord &r = add("set_dashes");
    r.args = {pattern, offset, count};
    // Pattern 1, offset 0 and the list 4, 2 give args 1 0 2 4 2. A null list still logs its count
    // but adds no entries.
    for (int i = 0; list && i < count; i++)
        r.args.push_back((long)list[i]);
}
void rec_set_fill_mode(Orv3dGraph *, int m) { add("set_fill_mode").args = {m}; }
void rec_set_solid_fill(Orv3dGraph *, long c) { add("set_solid_fill").args = {c}; }
void rec_set_solid_line(Orv3dGraph *, long c) { add("set_solid_line").args = {c}; }
void rec_set_font(Orv3dGraph *, Orv3dFont *f)
{
    DrawRecord &r = add("set_font");
    if (f) {
        r.args = {(long)(intptr_t)f->handle, f->logfont.lfHeight};
        r.text = f->logfont.lfFaceName;
    }
}
void rec_set_foreground(Orv3dGraph *, long c) { add("set_foreground").args = {c}; }
void rec_set_fill_color(Orv3dGraph *, long c) { add("set_fill_color").args = {c}; }
void rec_set_line_attributes(Orv3dGraph *, int w, int s, int cap, int join)
{
    add("set_line_attributes").args = {w, s, cap, join};
}
void rec_set_stipple(Orv3dGraph *, const void *) { add("set_stipple"); }
void rec_set_dither(Orv3dGraph *, int v) { add("set_dither").args = {v}; }
void rec_text_extents(Orv3dGraph *, const char *t, int *a, int *b, int *c)
{
    add("text_extents").text = t ? t : "";
    // Each output pointer may be null; the others are zeroed so the caller never reads unset
    // values.
    if (a) *a = 0;
    if (b) *b = 0;
    if (c) *c = 0;
}
int rec_string_width(Orv3dGraph *, const char *t)
{
    add("string_width").text = t ? t : "";
    // A fixed width per char keeps layouts independent of real fonts: at the default 8, "abc"
    // measures 24. Null text or no active recorder gives 0.
    return g_active && t ? g_active->char_width * (int)std::strlen(t) : 0;
}
int rec_dither_index(Orv3dGraph *, int v)
{
    add("dither_index").args = {v};
    return 0;
}
void rec_draw_image(Orv3dGraph *, Orv3dImage *img, int x, int y, int w, int h, int cx, int cy, int cw, int ch)
{
    add("draw_image").args = {(long)(intptr_t)img, x, y, w, h, cx, cy, cw, ch};
}

// Operations that shapes() leaves out, including the measuring queries, which draw nothing. The
// strings must match those passed to add(); a new state hook missing here would be counted as a
// shape.
const char *const k_state_ops[] = {
    "set_clip_rectangle", "set_background", "set_dashes", "set_fill_mode", "set_solid_fill",
    "set_solid_line", "set_font", "set_foreground", "set_fill_color", "set_line_attributes",
    "set_stipple", "set_dither", "text_extents", "string_width", "dither_index",
};

} // namespace

std::string DrawRecord::str() const
{
    // Two points (1,2) and (3,4) in mode 0 print as: draw_lines 2 0 [(1,2) (3,4)]. Empty points or
    // text are left out altogether.
    std::ostringstream os;
    os << op;
    for (long a : args)
        os << ' ' << a;
    if (!points.empty()) {
        os << " [";
        for (size_t i = 0; i < points.size(); i++)
            os << (i ? " " : "") << '(' << points[i].x << ',' << points[i].y << ')';
        os << ']';
    }
    if (!text.empty())
        os << " \"" << text << '"';
    return os.str();
}

RecordingDriver::RecordingDriver()
{
    // Initialised by position, so the entries must follow the member order of Orv3dDriver. Hooks
    // with the same signature could be swapped without a compile error.
    table_ = Orv3dDriver{
        rec_draw_line, rec_draw_lines, rec_draw_rectangle, rec_draw_arc, rec_fill_polygon,
        rec_fill_rectangle, rec_fill_arc, rec_draw_line2, rec_draw_lines2, rec_draw_rectangle2,
        rec_draw_arc2, rec_fill_polygon2, rec_fill_rectangle2, rec_fill_arc2, rec_draw_string,
        rec_draw_string_aligned, rec_set_clip_rectangle, rec_set_background, rec_set_dashes,
        rec_set_fill_mode, rec_set_solid_fill, rec_set_solid_line, rec_set_font, rec_set_foreground,
        rec_set_fill_color, rec_set_line_attributes, rec_set_stipple, rec_set_dither, rec_text_extents,
        rec_string_width, rec_dither_index, rec_draw_image, 1,
    };
    // The hooks have to be copied before set_draw_procs replaces them, or the destructor would
    // have nothing older to restore.
    saved_hooks_ = draw_procs;
    outer_ = g_active;
    g_active = this;
    set_draw_procs(nullptr, &table_);
}

RecordingDriver::~RecordingDriver()
{
    // Nested recorders must be destroyed in reverse order of construction, since each one restores
    // what it found. An installed chart must still exist here, because its driver pointer is
    // written.
    draw_procs = saved_hooks_;
    if (chart_)
        chart_->driver = saved_chart_driver_;
    g_active = outer_;
}

void RecordingDriver::install(Orv3dGraph *chart)
{
    if (!chart)
        return;
    // Only the first install saves the chart's driver; saving again on a repeated call would store
    // this recorder's own table as the one to restore.
    if (!chart_) {
        chart_ = chart;
        saved_chart_driver_ = chart->driver;
    }
    set_draw_procs(chart, &table_);
}

// The innermost living recorder, or null when there is none.
RecordingDriver *RecordingDriver::active() { return g_active; }

int RecordingDriver::count(const std::string &op) const
{
    int n = 0;
    for (const DrawRecord &r : records)
        if (r.op == op)
            n++;
    return n;
}

std::vector<DrawRecord> RecordingDriver::ops(const std::string &op) const
{
    // Matching records are copied in call order; a name that was never logged gives an empty
    // vector, so check the size before indexing.
    std::vector<DrawRecord> out;
    for (const DrawRecord &r : records)
        if (r.op == op)
            out.push_back(r);
    return out;
}

std::vector<DrawRecord> RecordingDriver::shapes() const
{
    std::vector<DrawRecord> out;
    for (const DrawRecord &r : records) {
        bool state = false;
        for (const char *s : k_state_ops)
            if (r.op == s)
                state = true;
        if (!state)
            out.push_back(r);
    }
    return out;
}

std::string RecordingDriver::dump() const
{
    std::string s;
    for (const DrawRecord &r : records) {
        s += r.str();
        s += '\n';
    }
    return s;
}
