// recording_driver.h -- a drawing-operations table that logs every operation
// and its arguments instead of drawing.
//
//   RecordingDriver rec;          // takes over the hooks (restored on destruction)
//   rec.install(chart);           // also makes it the chart's table
//   ... draw ...
//   EXPECT_EQ(rec.count("fill_polygon"), 2);
//   const DrawRecord &r = rec.ops("set_foreground")[0];   // r.args[0] is the colour
//   std::cout << rec.dump();
//
// Arguments are kept as integers in the order of the table (after the
// graph); point lists in `points`, strings in `text`.  The dash list of
// set_dashes is appended to `args` after the pattern, offset and count.
#pragma once

#include <string>
#include <vector>

#include "drawops.h"

struct DrawRecord {
    std::string op;                     // hook name, e.g. "draw_line", "set_dashes"
    std::vector<long> args;             // integer arguments in order
    std::vector<Orv3dDevPoint> points;  // point lists (draw_lines, fill_polygon)
    std::string text;                   // strings; "none" for a removed clip

    std::string str() const;            // one line: "op a b c [(x,y) ...] "text""
};

class RecordingDriver {
public:
    RecordingDriver();
    ~RecordingDriver();
    RecordingDriver(const RecordingDriver &) = delete;
    RecordingDriver &operator=(const RecordingDriver &) = delete;

    // Makes the recording table the chart's table too (and the hooks').
    void install(struct Orv3dGraph *chart);

    std::vector<DrawRecord> records;

    void clear() { records.clear(); }
    int count(const std::string &op) const;
    std::vector<DrawRecord> ops(const std::string &op) const;
    // Records of everything but the state operations: the shapes and strings.
    std::vector<DrawRecord> shapes() const;
    // "op args" of every record, one per line.
    std::string dump() const;

    // Width that string_width answers per character (default 8).
    int char_width = 8;

    const Orv3dDriver &table() const { return table_; }
    static RecordingDriver *active();

private:
    Orv3dDriver table_;
    Orv3dDriver saved_hooks_;
    struct Orv3dGraph *chart_ = nullptr;
    const Orv3dDriver *saved_chart_driver_ = nullptr;
    RecordingDriver *outer_ = nullptr;
};
