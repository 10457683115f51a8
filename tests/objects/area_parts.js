// A JScript client of the chart area's members: a bar colour added and read
// back, a refused bar format caught with its number, the surface's mesh
// filter, the axes and the chart area's parent.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
try {
    var chart = new ActiveXObject("JqPlexa8.Control.1");
    var area = chart.ChartArea;
    var colors = area.Bar.Colors;
    var added = colors.Add(2, 3, 255);
    check(added.Color == 255, "the added colour reads 255");
    check(colors.Item(2, 3).Color == 255, "Item(2, 3) reads 255");
    check(colors.Count == 1, "one colour in the collection");
    check(added.DataIndex.Row == 2 && added.DataIndex.Column == 3, "the colour's index is 2, 3");
    var number = 0;
    try {
        added.DataIndex.Row = 4;
    } catch (e) {
        number = e.number;
    }
    check((number >>> 0) == 0x800A2711, "a data colour's index is read-only: " + (number >>> 0).toString(16));

    number = 0;
    try {
        area.Bar.ColumnFormat = 2;
    } catch (e) {
        number = e.number;
    }
    check((number >>> 0) == 0x800A2713, "ColumnFormat = 2 raises 0x800A2713: " + (number >>> 0).toString(16));
    check(area.Bar.ColumnFormat == 0, "the column format stays fixed");
    area.Bar.RowSpacing = 150;
    check(area.Bar.RowSpacing == 100, "a row spacing of 150 reads 100");

    area.Surface.RowMeshFilter = 3;
    check(area.Surface.RowMeshFilter == 3, "the row mesh filter reads 3");
    number = 0;
    try {
        area.Surface.ColumnMeshFilter = -5;
    } catch (e) {
        number = e.number;
    }
    check((number >>> 0) == 0x800A2712, "a negative mesh filter raises 0x800A2712: " + (number >>> 0).toString(16));

    check(area.Axes.Count == 3, "three axes");
    check(area.Parent.ChartArea.Surface.RowMeshFilter == 3, "the chart area's parent is the control");
    colors.Remove(2, 3);
    check(colors.Count == 0, "the colour is removed");
} catch (e) {
    WScript.Echo("FAIL: uncaught " + e.message + " (" + (e.number >>> 0).toString(16) + ")");
    failures++;
}
WScript.Echo(failures == 0 ? "client: all passed" : "client: " + failures + " failed");
