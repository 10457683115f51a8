// A JScript client of the registered control: every colour setter refuses a
// colour that cannot be translated and keeps what it had, MeshTopColor
// holds the default colour -1, a removed chart label keeps its values and
// refuses writes, and a point series takes only integer positions.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
function hex(n) { return (n >>> 0).toString(16); }
/* The error number a call raised, 0 for none. */
function raised(f) {
    try {
        f();
    } catch (e) {
        return e.number >>> 0;
    }
    return 0;
}
var OUT_OF_RANGE = 0x800A2712, NO_SUCH_ITEM = 0x800A2717, NOT_CONNECTED = 0x800A271C;
try {
    var chart = new ActiveXObject("JqPlexa8.Control.1");
    var group = chart.ChartGroups(1);
    var label = chart.ChartLabels.Add();
    var styles = group.Styles;
    var contourStyles = group.Contour.Styles;

    /* Each colour member, with a value it can hold. */
    var members = [
        ["control Interior.BackgroundColor", chart.Interior, "BackgroundColor"],
        ["control Interior.ForegroundColor", chart.Interior, "ForegroundColor"],
        ["Header.Interior.BackgroundColor", chart.Header.Interior, "BackgroundColor"],
        ["Header.Interior.ForegroundColor", chart.Header.Interior, "ForegroundColor"],
        ["Footer.Interior.BackgroundColor", chart.Footer.Interior, "BackgroundColor"],
        ["Legend.Interior.BackgroundColor", chart.Legend.Interior, "BackgroundColor"],
        ["Legend.Interior.ForegroundColor", chart.Legend.Interior, "ForegroundColor"],
        ["ChartArea.Interior.BackgroundColor", chart.ChartArea.Interior, "BackgroundColor"],
        ["ChartArea.Interior.ForegroundColor", chart.ChartArea.Interior, "ForegroundColor"],
        ["PlotCube.Interior.BackgroundColor", chart.ChartArea.PlotCube.Interior, "BackgroundColor"],
        ["ChartLabel.Interior.BackgroundColor", label.Interior, "BackgroundColor"],
        ["ChartLabel.Interior.ForegroundColor", label.Interior, "ForegroundColor"],
        ["Elevation.MeshTopColor", group.Elevation, "MeshTopColor"],
        ["Elevation.MeshBottomColor", group.Elevation, "MeshBottomColor"],
        ["Elevation.ShadedTopColor", group.Elevation, "ShadedTopColor"],
        ["Elevation.ShadedBottomColor", group.Elevation, "ShadedBottomColor"],
        ["ChartStyle.Line.Color", styles.Item(1).Line, "Color"],
        ["ChartStyle.Symbol.Color", styles.Item(1).Symbol, "Color"],
        ["ContourStyle.LineStyle.Color", contourStyles.Item(1).LineStyle, "Color"],
        ["ContourStyle.FillStyle.Color", contourStyles.Item(1).FillStyle, "Color"],
        ["Bar DataColor.Color", chart.ChartArea.Bar.Colors.Add(2, 3, 0x00FF00), "Color"]
    ];
    var bad = [0x05000000, 0x800000FF | 0];
    for (var i = 0; i < members.length; i++) {
        var name = members[i][0], obj = members[i][1], prop = members[i][2];
        obj[prop] = 0x123456;
        check(obj[prop] == 0x123456, name + " stores 0x123456: " + hex(obj[prop]));
        for (var b = 0; b < bad.length; b++) {
            var n = raised(function () { obj[prop] = bad[b]; });
            check(n == OUT_OF_RANGE, name + " = " + hex(bad[b]) + " raises 0x800A2712: " + hex(n));
            check(obj[prop] == 0x123456, name + " keeps 0x123456 after " + hex(bad[b]) + ": " + hex(obj[prop]));
        }
    }
    /* Every member but the control's own interior (whose default colours
     * are white and black) holds the default colour -1 as written. */
    for (var i = 0; i < members.length; i++) {
        var name = members[i][0], obj = members[i][1], prop = members[i][2];
        if (name.indexOf("control Interior") == 0 || name == "Bar DataColor.Color")
            continue;
        obj[prop] = -1;
        check((obj[prop] | 0) == -1, name + " = -1 reads -1: " + hex(obj[prop]));
        obj[prop] = 0x123456;
    }
    /* Adding a bar colour that cannot be translated keeps the colour there. */
    var colors = chart.ChartArea.Bar.Colors;
    var n = raised(function () { colors.Add(2, 3, 0x05000000); });
    check(n == OUT_OF_RANGE, "Colors.Add with 0x05000000 raises 0x800A2712: " + hex(n));
    check(colors.Count == 1 && colors.Item(2, 3).Color == 0x123456, "the colour at (2, 3) is kept");

    /* The elevation's colours hold the default colour. */
    var elevation = group.Elevation;
    elevation.MeshTopColor = 0;
    elevation.MeshTopColor = -1;
    /* An OLE_COLOR reaches the script unsigned: -1 reads 0xFFFFFFFF. */
    check((elevation.MeshTopColor | 0) == -1, "MeshTopColor = -1 reads -1: " + elevation.MeshTopColor);
    elevation.ShadedTopColor = -1;
    check((elevation.ShadedTopColor | 0) == -1, "ShadedTopColor = -1 reads -1: " + elevation.ShadedTopColor);
    elevation.MeshTopColor = 0;
    check(elevation.MeshTopColor == 0, "MeshTopColor = 0 reads 0 again");

    /* A removed chart label keeps its values. */
    var held = chart.ChartLabels.Add();
    held.Name = "held";
    held.Text.Text = "two\r\nlines";
    held.Adjust = 1;
    held.HorizontalOffset = 7;
    held.IsConnected = false;
    held.Border.Type = 1;
    chart.ChartLabels.Remove("held");
    check(held.Text.Text == "two\r\nlines", "the removed label's text reads as it was: '" + held.Text.Text + "'");
    check(held.Adjust == 1, "its Adjust reads 1: " + held.Adjust);
    check(held.HorizontalOffset == 7, "its offset reads 7");
    check(held.IsConnected == false, "it reads not connected");
    check(held.IsShowing == true, "it reads shown");
    check(held.Name == "held", "its name reads held");
    n = raised(function () { held.Adjust = 2; });
    check(n == NOT_CONNECTED, "a write to Adjust raises 0x800A271C: " + hex(n));
    check(held.Adjust == 1, "Adjust stays 1");
    n = raised(function () { held.Text.Text = "new"; });
    check(n == NOT_CONNECTED, "a write to its text raises 0x800A271C: " + hex(n));
    check(held.Text.Text == "two\r\nlines", "its text stays");
    var parts = [
        ["Border.Type", function () { return held.Border.Type; }],
        ["Border.Width = 3", function () { held.Border.Width = 3; }],
        ["Interior.BackgroundColor", function () { return held.Interior.BackgroundColor; }],
        ["Interior.ForegroundColor = 0", function () { held.Interior.ForegroundColor = 0; }],
        ["Interior.Image.Layout", function () { return held.Interior.Image.Layout; }],
        ["Interior.Image.FileName = x.bmp", function () { held.Interior.Image.FileName = "x.bmp"; }],
        ["StrokeFont.Size", function () { return held.StrokeFont.Size; }],
        ["StrokeFont.Type = 1", function () { held.StrokeFont.Type = 1; }]
    ];
    for (var p = 0; p < parts.length; p++) {
        n = raised(parts[p][1]);
        check(n == NOT_CONNECTED, "the removed label's " + parts[p][0] + " raises 0x800A271C: " + hex(n));
    }

    /* Point series positions are integers. */
    var data = group.ElevationData;
    data.Layout = 3;
    data.NumSeries = 1;
    var series = data.PointSeries(1);
    series.Add(1, 1, 1);
    series.Add(2, 2, 2);
    check(series.Item(2).X == 2, "Item(2) is the second point");
    n = raised(function () { return series.Item(1.5); });
    check(n == NO_SUCH_ITEM, "Item(1.5) raises 0x800A2717: " + hex(n));
    n = raised(function () { return series.Item("2"); });
    check(n == NO_SUCH_ITEM, "Item(\"2\") raises 0x800A2717: " + hex(n));
    n = raised(function () { series.Remove(1.5); });
    check(n == NO_SUCH_ITEM, "Remove(1.5) raises 0x800A2717: " + hex(n));
    check(series.Count == 2, "both points stay");
} catch (e) {
    WScript.Echo("FAIL: uncaught " + e.message + " (" + hex(e.number) + ")");
    failures++;
}
WScript.Echo(failures == 0 ? "client: all passed" : "client: " + failures + " failed");
