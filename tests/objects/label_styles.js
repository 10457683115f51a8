// A JScript client of the registered chart control: the header's text cut
// into lines and read joined, legend labels, the chart group's styles and
// its elevation.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
var chart = new ActiveXObject("JqPlexa8.Control.1");
chart.Header.Text.Text = "first\r\n\r\nsecond\r\n";
check(chart.Header.Text.Text == "first\r\nsecond", "the header reads its two lines joined");
check(chart.Header.Text == "first\r\nsecond", "the label's default member is its text");

var labels = chart.Legend.Labels;
check(labels.Count == 0, "the legend starts without labels");
labels.Add("x");
labels.Add("y", 1);
check(labels.Count == 2, "two labels");
check(chart.Legend.Labels.Item(1).Text == "y", "the label added first in the list reads y");
check(labels.Item(2).Text == "x", "the second reads x");
var caught = 0;
try {
    labels.Add("z", "none");
} catch (e) {
    caught = e.number >>> 0;
}
check(caught == 0x800A2717, "Add before an unknown label raises no such item");
var texts = [];
for (var e = new Enumerator(labels); !e.atEnd(); e.moveNext())
    texts.push(e.item().Text);
check(texts.join(",") == "y,x", "the enumerator gives the labels in list order");
labels.Remove(1);
check(labels.Count == 1 && labels.Item(1).Text == "x", "Remove(1) leaves x");

var group = chart.ChartGroups.Item(1);
var styles = group.Styles;
WScript.Echo("styles " + styles.Count);
check(styles.Count >= 0, "the styles have a count");
check(chart.ChartGroups.Item(1).Styles.Count == styles.Count, "the same styles through the collection");
var n = 0;
for (var g = new Enumerator(chart.ChartGroups); !g.atEnd(); g.moveNext())
    n++;
check(n == 1, "one chart group to enumerate");

var elevation = chart.ChartGroups.Item(1).Elevation;
check(elevation.IsMeshed == true, "the elevation is meshed");
elevation.MeshTopColor = -1;
WScript.Echo("MeshTopColor " + chart.ChartGroups.Item(1).Elevation.MeshTopColor);
check((chart.ChartGroups.Item(1).Elevation.MeshTopColor | 0) == -1, "the default mesh colour reads back as -1");
elevation.ShadedTopColor = 255;
check(elevation.ShadedTopColor == 255, "ShadedTopColor reads back");
caught = 0;
try {
    elevation.ShadedBottomColor = 0x8000FFFF;
} catch (e) {
    caught = e.number >>> 0;
}
check(caught == 0x800A2712, "a colour that cannot be translated is refused");
WScript.Echo(failures == 0 ? "client: all passed" : "client: " + failures + " failed");
