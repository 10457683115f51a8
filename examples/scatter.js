// scatter.js -- points in space with drop lines to the floor.
//
//   cscript //nologo scatter.js OUTPUT_FOLDER
//
// Two series of points (a rising spiral and a falling one) drawn as a
// scatter chart whose points hang on drop lines; saves
// OUTPUT_FOLDER\scatter.png.  Prints "scatter: done" and exits 0 when the
// picture was written; any error is caught and printed.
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

    // Point data: a layout of series, each a list of X, Y, Z.
    var data = new ActiveXObject("JqPlexa8.Data.1");
    data.Layout = 3;                        // tq3dDataPoint
    data.NumSeries = 2;
    for (var i = 0; i < 16; i++) {
        var a = i * Math.PI / 6;
        data.PointSeries(1).Add(Math.cos(a) * (1 + i / 8), Math.sin(a) * (1 + i / 8), i / 4);
        data.PointSeries(2).Add(Math.cos(a + Math.PI), Math.sin(a + Math.PI), 4 - i / 4);
    }
    check(data.PointSeries(1).Count == 16, "the first series holds 16 points");

    var group = chart.ChartGroups(1);
    group.ElevationData = data;
    group.ChartType = 2;                    // tq3dTypeScatter
    group.Elevation.HasDropLines = true;
    check(group.Elevation.HasDropLines == true, "the drop lines stay on");

    chart.Header.Text.Text = "Two spirals";
    chart.ChartArea.View3D.XRotation = 60;
    chart.ChartArea.View3D.ZRotation = 30;
    chart.IsBatched = false;

    var png = out + "\\scatter.png";
    check(chart.SaveImageAsPng(png, false), "the PNG file is written");
} catch (e) {
    check(false, "error " + (e.number >>> 0).toString(16) + ": " + e.description);
}
if (failures == 0) {
    WScript.Echo(png);
    WScript.Echo("scatter: done");
}
WScript.Quit(failures == 0 ? 0 : 1);
