// A JScript client of the registered chart control: the header's text,
// alignment and hiding, its picture's layout and font, the legend's checked
// values, the chart area's fixed left edge and the control's border width.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
function raises(fn, number, what) {
    var caught = false;
    try {
        fn();
    } catch (e) {
        caught = true;
        check((e.number >>> 0) == number, what + " raises 0x" + number.toString(16) + ", not 0x" +
              (e.number >>> 0).toString(16));
    }
    check(caught, what + " raises");
}
try {
    var chart = new ActiveXObject("JqPlexa8.Control.1");
    var header = chart.Header;
    header.Text.Text = "A\r\nB";
    header.Adjust = 1;
    check(header.Adjust == 1 && chart.Footer.Adjust == 3, "the header's alignment is its own");
    header.IsShowing = false;
    check(header.IsShowing == false && header == false, "the header is hidden, also as its default member");
    check(header.Text.Text == "A\r\nB", "a hidden header keeps its text");
    header.IsShowing = true;
    check(header.Text.Text == "A\r\nB", "shown again, the text is there");
    raises(function () { header.Adjust = 4; }, 0x800A2713, "an alignment of 4");

    var image = header.Interior.Image;
    check(image.Layout == 1 && image.FileName == "" && image.IsEmbedded == false, "a fresh header picture");
    image.Layout = 4;
    check(image.Layout == 4, "the picture's layout reads back");
    raises(function () { image.Layout = 8; }, 0x800A2713, "a picture layout of 8");
    image.HasMinimumSize = true;
    check(image.HasMinimumSize == true, "the minimum size flag reads back");
    check(image.Parent.Parent.Adjust == 1, "the picture's parent is the header's interior");
    var font = header.Font;
    check(font != null && typeof font.Bold == "boolean", "the header has a font (" + font + ")");
    font.Bold = true;
    check(header.Font.Bold == true, "the header's font takes a bold face");

    var legend = chart.Legend;
    check(legend.Anchor == 1 && legend.Type == 2 && legend.IsShowing == true, "a fresh legend");
    raises(function () { legend.Anchor = 3; }, 0x800A2713, "a legend anchor of 3");
    legend.Anchor = 33;
    check(legend.Anchor == 33, "the legend anchors south-east");
    legend.LabelFilter = 0;
    check(legend.LabelFilter == 1, "a label filter of 0 reads back 1");
    legend.LabelFilter = 5;
    check(legend.LabelFilter == 5, "a label filter of 5 reads back");
    raises(function () { legend.DistributionRange = 3; }, 0x800A2713, "a distribution range of 3");
    legend.Border.Width = 6;
    check(legend.Border.Width == 6 && chart.Border.Width == 0, "the legend's border is its own");
    check((legend.Interior.BackgroundColor | 0) == -1, "the legend's background starts as the default colour");
    legend.Text.Text = "Heights";
    check(legend.Text.Text == "Heights", "the legend's title reads back");

    var left = chart.ChartArea.Location.Left;
    left.Value = 20;
    check(left.Value == 20 && left.IsDefault == false, "a fixed left edge of the chart area");

    chart.Border.Width = 25;
    check(chart.Border.Width == 20, "a border width of 25 reads back 20");
} catch (e) {
    check(false, "unexpected error 0x" + (e.number >>> 0).toString(16) + ": " + e.description);
}
WScript.Echo(failures == 0 ? "client: all passed" : "client: " + failures + " failed");
