// A JScript client: the same refusals read through e.number, colours as
// numbers that compare with -1, and null assignment of a font and of the
// elevation data.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
function numberOf(f) {
    try {
        f();
    } catch (e) {
        return [(e.number >>> 0), e.description];
    }
    return [0, ""];
}
function checkErr(f, code, text, what) {
    var got = numberOf(f);
    check(got[0] == ((0x800A0000 | code) >>> 0), what + ": e.number " + got[0].toString(16));
    check(got[1] == text, what + ": e.description \"" + got[1] + "\"");
}

try {
    var chart = new ActiveXObject("JqPlexa8.Control.1");
    var area = chart.ChartArea;
    var group = chart.ChartGroups(1);

    checkErr(function () { area.Axes.Item(1).Parent = 5; }, 61837, "Unable to write read-only property.",
             "read-only write");

    var styles = group.Styles;
    var style = styles.Item(1);
    styles.RemoveAll();
    checkErr(function () { return style.Line.Width; }, 10012, "The object has been disconnected from its parent.",
             "detached style");

    var d = new ActiveXObject("JqPlexa8.Data.1");
    checkErr(function () { return d.Value(0, 0); }, 10000, "Invalid index is used.", "unattached Value(0, 0)");

    checkErr(function () { area.Bar.RowFormat = 65537; }, 10003, "Enumerated value not within range.",
             "RowFormat = 65537");
    checkErr(function () { chart.Legend.LabelFilter = 70000; }, 10002, "Value is not within allowable range.",
             "LabelFilter = 70000");
    checkErr(function () { return area.Axes.Item(); }, 10007, "No item found.", "Axes.Item()");
    checkErr(function () { area.Bar.Colors.Remove(); }, 10007, "No item found.", "Colors.Remove()");

    // Colours are numbers: -1 reads -1.
    chart.Header.Interior.BackgroundColor = -1;
    check(chart.Header.Interior.BackgroundColor == -1, "the default colour reads -1: " +
          chart.Header.Interior.BackgroundColor);
    check(typeof chart.Header.Interior.BackgroundColor == "number", "a colour is a number");
    chart.Legend.Interior.ForegroundColor = 0xFF;
    check(chart.Legend.Interior.ForegroundColor == 255, "a colour written reads back");

    // Null assignment: the default font back, the data emptied.
    var font = chart.Header.Font;
    var original = font.Name;
    font.Name = "Courier New";
    font.Size = 31;
    chart.Header.Font = null;
    check(chart.Header.Font.Size != 31, "Header.Font = null gives the default font back");
    check(chart.Header.Font.Name == original, "the default font's face: " + chart.Header.Font.Name);
    group.ElevationData.RowCount = 4;
    group.ElevationData.ColumnCount = 5;
    group.ElevationData = null;
    check(group.ElevationData.RowCount == 0, "ElevationData = null empties the data: " +
          group.ElevationData.RowCount);
    group.ContourData.RowCount = 3;
    group.ContourData = null;
    check(group.ContourData.RowCount == 0, "ContourData = null empties the data");
} catch (e) {
    WScript.Echo("FAIL: " + (e.number >>> 0).toString(16) + " " + e.description);
    failures++;
}

if (failures == 0)
    WScript.Echo("client: all passed");
