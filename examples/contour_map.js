// contour_map.js -- a contour map: filled zones and contour lines of a
// grid seen from straight above.
//
//   cscript //nologo contour_map.js OUTPUT_FOLDER
//
// Saves OUTPUT_FOLDER\contour_map.png.  Prints "contour map: done" and exits
// 0 when the picture was written; any error is caught and printed.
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
    chart.IsBatched = true;

    var n = 31, step = 0.2;
    var data = new ActiveXObject("JqPlexa8.Data.1");
    data.IsBatched = true;
    data.RowCount = n;
    data.ColumnCount = n;
    data.RowOrigin = -3;
    data.ColumnOrigin = -3;
    data.RowDelta(1) = step;
    data.ColumnDelta(1) = step;
    for (var r = 1; r <= n; r++) {
        for (var c = 1; c <= n; c++) {
            var x = -3 + step * (r - 1), y = -3 + step * (c - 1);
            data.Value(r, c) = Math.sin(x) * Math.cos(y) + 0.1 * x;
        }
    }
    data.IsBatched = false;

    var group = chart.ChartGroups(1);
    group.ElevationData = data;
    // Zones are filled on a shaded surface; no mesh over the map.
    group.Elevation.IsShaded = true;
    group.Elevation.IsMeshed = false;
    group.Contour.IsZoned = true;
    group.Contour.IsContoured = true;
    group.Contour.Levels.NumLevels = 8;
    check(group.Contour.IsZoned == true, "the zones stay on");

    chart.Header.Text.Text = "Contour map";
    chart.Legend.IsShowing = true;
    chart.Legend.Anchor = 32;               // tq3dAnchorSouth
    chart.Legend.Orientation = 2;           // tq3dOrientHorizontal
    chart.Legend.Font.Size = 6;
    // Seen from above: no elevation, no azimuth.
    chart.ChartArea.View3D.XRotation = 90;
    chart.ChartArea.View3D.ZRotation = 0;
    chart.ChartArea.Viewport.ScaleFactor = 1.0;
    chart.IsBatched = false;

    var png = out + "\\contour_map.png";
    check(chart.SaveImageAsPng(png, false), "the PNG file is written");
} catch (e) {
    check(false, "error " + (e.number >>> 0).toString(16) + ": " + e.description);
}
if (failures == 0) {
    WScript.Echo(png);
    WScript.Echo("contour map: done");
}
WScript.Quit(failures == 0 ? 0 : 1);
