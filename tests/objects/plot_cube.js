// A JScript client of the registered chart control: the plot cube's scales,
// a refused scale caught with its number, and the planes' projections.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
var chart = new ActiveXObject("JqPlexa8.Control.1");
var cube = chart.ChartArea.PlotCube;
check(cube != null, "the plot cube is there");
check(chart.ChartArea.PlotCube.XScale == 100, "XScale starts at 100");
check(cube.YScale == 100, "YScale starts at 100");
var caught = false;
try {
    cube.XScale = 0;
} catch (e) {
    caught = true;
    check((e.number >>> 0) == 0x800A2712, "XScale 0 raises the control's out of range");
}
check(caught, "XScale 0 raises");
check(cube.XScale == 100, "a refused scale changes nothing");
cube.YScale = 250;
check(cube.YScale == 250, "YScale reads back 250");
cube.Floor.Projection.IsZoned = true;
check(cube.Floor.Projection.IsZoned == true, "the floor is zoned");
check(cube.Ceiling.Projection.IsZoned == false, "the ceiling is not");
check(cube.Ceiling.Parent.Floor.Projection.IsContoured == false, "the ceiling's parent is the plot cube");
check(cube.Parent.PlotCube.YScale == 250, "the cube's parent is the chart area");
WScript.Echo(failures == 0 ? "client: all passed" : "client: " + failures + " failed");
