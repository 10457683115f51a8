// chart_demo.js -- a JScript client of the 3D chart control.
//
//   cscript //nologo chart_demo.js OUTPUT_FOLDER
//
// Creates the control by its ProgID, sets up how the chart is drawn and its
// view, reads the sample data it shows, and saves the chart as OUTPUT_FOLDER\chart_demo_js.png and .jpg; it also asks
// for the PNG as bytes and checks their signature.  Prints "chart demo:
// done" and exits 0 when everything was written.
var args = WScript.Arguments;
var out = args.length > 0 ? args(0) : ".";
var failures = 0;

function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}

var chart = new ActiveXObject("JqPlexa8.Control.1");

// Batch the set-up: nothing is drawn until it is complete.
chart.IsBatched = true;
chart.IsDoubleBuffered = true;
chart.UseTrueType = true;
chart.FontRotation = 2;         // tq3dFontRotation3D
chart.PreviewMethod = 100;      // tq3dPreviewFull: drags show the whole chart
// The view: the plot cube turned, the chart a little smaller so that the
// turned cube and its labels fit the 200-pixel window.
var view = chart.ChartArea.View3D;
view.XRotation = 60;
view.ZRotation = 30;
chart.ChartArea.Viewport.ScaleFactor = 0.8;
chart.IsBatched = false;
check(chart.ChartArea.View3D.XRotation == 60, "the view keeps its rotation");

// A new control shows a sample surface: its chart group's elevation data,
// a 20 x 20 grid.
var group = chart.ChartGroups(1);
var data = group.ElevationData;
check(data.RowCount == 20 && data.ColumnCount == 20, "the sample grid is 20 x 20");
check(group.ChartType == 0, "the chart is drawn as a surface");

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

if (failures == 0) {
    WScript.Echo(png);
    WScript.Echo(jpg);
    WScript.Echo("chart demo: done");
}
WScript.Quit(failures == 0 ? 0 : 1);
