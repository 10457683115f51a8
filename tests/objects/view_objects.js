// A JScript client of the registered chart control: the chart area's 3D
// view and viewport, a refused perspective caught with its number and text.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
var chart = new ActiveXObject("JqPlexa8.Control.1");
var area = chart.ChartArea;
check(area != null, "the chart area is there");
var view = area.View3D;
check(view != null, "the 3D view is there");
check(view.XRotation == 45, "XRotation starts at 45");
area.View3D.XRotation = 30;
check(chart.ChartArea.View3D.XRotation == 30, "XRotation reads back 30");
check(view.Perspective == 2.5, "Perspective starts at 2.5");
var caught = false;
try {
    view.Perspective = 0.5;
} catch (e) {
    caught = true;
    WScript.Echo("number " + (e.number >>> 0).toString(16) + " description " + e.description);
    check((e.number >>> 0) == 0x800A2712, "the error number is the control's out of range");
    check(e.description == "Value is not within allowable range.", "the error text");
}
check(caught, "a perspective below 1 raises");
check(view.Perspective == 2.5, "a refused value changes nothing");
check(chart.ChartArea.Viewport.ScaleFactor == 1, "ScaleFactor starts at 1");
check(chart.ChartArea.Viewport.IsNormalized == true, "IsNormalized starts true");
chart.ChartArea.Viewport.ScaleFactor = 2;
check(chart.ChartArea.Viewport.ScaleFactor == 2, "ScaleFactor reads back 2");
check(view.Parent.View3D.XRotation == 30, "the view's parent is the chart area");
WScript.Echo(failures == 0 ? "client: all passed" : "client: " + failures + " failed");
