// A JScript client of the registered chart control: the control's border
// and interior, the chart area's border, location and interior, a refused
// border type caught with its number.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
var chart = new ActiveXObject("JqPlexa8.Control.1");
check(chart.Border.Width == 0, "the control's border starts at width 0");
chart.Border.Width = 25;
check(chart.Border.Width == 20, "a width of 25 reads back 20");
chart.Border.Width = -3;
check(chart.Border.Width == 0, "a width of -3 reads back 0");
chart.Border.Type = 4;
check(chart.Border.Type == 4 && chart.Border == 4, "Type and the default member read 4");
var caught = false;
try {
    chart.Border.Type = 10;
} catch (e) {
    caught = true;
    check((e.number >>> 0) == 0x800A2713, "the error number is the control's invalid enumeration");
}
check(caught, "a border type of 10 raises");
check(chart.Border.Type == 4, "a refused type changes nothing");

var area = chart.ChartArea;
check(area.Border.Width == 2, "the chart area's border starts at width 2");
area.Border.Width = 5;
check(area.Border.Width == 5 && chart.Border.Width == 0, "the chart area's border is its own");
var left = area.Location.Left;
check(left.IsDefault == true, "the left edge starts computed");
left.Value = 20;
check(area.Location.Left.Value == 20, "the left edge reads back 20");
check(area.Location.Left.IsDefault == false, "a fixed left edge is not computed");
check(area.Location.Left == 20, "the default member is the value");
check(left.Parent.Parent.Border.Width == 5, "the location's parent is the chart area");

check(chart.Interior.BackgroundColor == 0xFFFFFF, "the control's background starts white");
area.Interior.BackgroundColor = 0x00FF00;
check(area.Interior.BackgroundColor == 0x00FF00, "the chart area's background reads back");
WScript.Echo(failures == 0 ? "client: all passed" : "client: " + failures + " failed");
