// chart_demo.js -- a JScript client of the 3D chart control: a shaded
// surface with filled zones, contour lines, a legend and titles.
//
//   cscript //nologo chart_demo.js OUTPUT_FOLDER
//
// Creates the control and a data object by their ProgIDs, fills a 21 x 21
// grid, sets up the chart and its view and saves it as
// OUTPUT_FOLDER\chart_demo_js.png and .jpg.  Prints "chart demo: done" and
// exits 0 when everything was written; any error is caught and printed
// (Wine's cscript would stay silent and exit 0).
var args = WScript.Arguments;
var out = args.length > 0 ? args(0) : ".";
var failures = 0;

function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}

try {
    var chart = new ActiveXObject("JqPlexa8.Control.1");

    // Batch the set-up: nothing is drawn until it is complete.
    chart.IsBatched = true;

    // A 21 x 21 grid over -2..2 in both directions.  A new data object's
    // spacings are 0: set them, or nothing is drawn.
    var n = 21, step = 0.2;
    var data = new ActiveXObject("JqPlexa8.Data.1");
    data.IsBatched = true;
    data.RowCount = n;
    data.ColumnCount = n;
    data.RowOrigin = -2;
    data.ColumnOrigin = -2;
    data.RowDelta(1) = step;
    data.ColumnDelta(1) = step;
    for (var r = 1; r <= n; r++) {
        for (var c = 1; c <= n; c++) {
            var x = -2 + step * (r - 1), y = -2 + step * (c - 1);
            data.Value(r, c) = 3 * Math.exp(-(x * x + y * y)) + 0.5 * Math.sin(2 * x);
        }
    }
    data.IsBatched = false;

    var group = chart.ChartGroups(1);
    group.ElevationData = data;
    group.ChartType = 0;                    // tq3dTypeSurface
    // Filled zones are drawn on a shaded surface only.
    group.Elevation.IsShaded = true;
    group.Elevation.IsMeshed = true;
    group.Contour.IsZoned = true;
    group.Contour.IsContoured = true;
    group.Contour.Levels.NumLevels = 5;

    // Titles are label objects: the string is their Text.
    chart.Header.Text.Text = "Surface with zones";
    chart.ChartArea.Axes("X").Title.Text = "X";
    chart.ChartArea.Axes("Y").Title.Text = "Y";
    chart.ChartArea.Axes("Z").Title.Text = "Z";

    // The legend of the zones, across the foot of the chart.
    chart.Legend.IsShowing = true;
    chart.Legend.Anchor = 32;               // tq3dAnchorSouth
    chart.Legend.Orientation = 2;           // tq3dOrientHorizontal
    chart.Legend.Font.Size = 6;

    // The view: XRotation is the elevation, ZRotation the azimuth.
    chart.ChartArea.View3D.XRotation = 45;
    chart.ChartArea.View3D.ZRotation = 45;
    chart.ChartArea.Viewport.ScaleFactor = 1.2;
    chart.IsBatched = false;

    check(chart.ChartArea.View3D.ZRotation == 45, "the view keeps its rotation");
    check(group.ElevationData.RowCount == n, "the chart group takes the new data");
    check(chart.Header.Text.Text == "Surface with zones", "the header keeps its text");

    var png = out + "\\chart_demo_js.png";
    var jpg = out + "\\chart_demo_js.jpg";
    check(chart.SaveImageAsPng(png, false), "the PNG file is written");
    check(chart.SaveImageAsJpeg(jpg, 90, false, true, false), "the JPEG file is written");

    // An invalid format is refused with the control's error 3.
    var refused = false;
    try {
        chart.DrawToFile(out + "\\never.wmf", 5);
    } catch (e) {
        refused = (e.number & 0xFFFF) == 10003;
    }
    check(refused, "DrawToFile with format 5 raises error 10003");
} catch (e) {
    check(false, "error " + (e.number >>> 0).toString(16) + ": " + e.description);
}

if (failures == 0) {
    WScript.Echo(png);
    WScript.Echo(jpg);
    WScript.Echo("chart demo: done");
}
WScript.Quit(failures == 0 ? 0 : 1);
