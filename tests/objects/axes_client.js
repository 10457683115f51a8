// A JScript client of the registered chart control: the plot cube's scale,
// the Z axis's origin, axis names and keys, value labels, the cube font and
// the axes enumerated.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
function raises(fn, code, what) {
    var caught = false;
    try {
        fn();
    } catch (e) {
        caught = true;
        check((e.number >>> 0) == code, what + " raises 0x" + code.toString(16) + ", not 0x" + (e.number >>> 0).toString(16));
    }
    check(caught, what + " raises");
}
try {
    var chart = new ActiveXObject("JqPlexa8.Control.1");
    var area = chart.ChartArea;
    check(area.PlotCube.XScale == 100, "XScale starts at 100");
    raises(function () { area.PlotCube.XScale = 0; }, 0x800A2712, "XScale 0");

    var axes = area.Axes;
    check(axes.Count == 3, "three axes");
    var z = axes.Item("z");
    z.Origin = 2.5;
    check(axes.Item("Z").Origin == 2.5, "the Z axis's origin reads 2.5");
    check(axes(3).Name == "Z", "the default member finds the Z axis");
    check(axes.Item("W") == null, "no W axis, and no error");
    raises(function () { axes.Item(0); }, 0x800A2717, "Item(0)");
    raises(function () { axes.Item(1.5); }, 0x800A2714, "Item(1.5)");
    raises(function () { axes.Item("x").Origin = 1; }, 0x800A2715, "Origin on X");
    raises(function () { axes.Item("y").AnnotationMethod = 0; }, 0x800A2713, "AnnotationMethod 0");
    check(axes.Item(1).Parent.Count == 3 && axes.Parent.Axes.Count == 3, "an axis's parent is the collection, the collection's the chart area");

    var x = axes.Item("x");
    var labels = x.ValueLabels;
    var high = labels.Add(3.0, "high");
    labels.Add(1.6, "low");
    check(labels.Count == 2, "two value labels");
    check(labels.Item(1).Label.Text == "high", "the first added is the first item");
    check(labels.Item(1.6).Label.Text == "low", "a value finds its label");
    high.Value = 4.5;
    check(labels.Item(4.5).Label.Text == "high", "a moved label keeps its text");
    x.AnnotationMethod = 3;
    check(x.AnnotationMethod == 3, "annotated by value labels");

    var font = axes.Item(2).AnnotationFont;
    font.Stroke = 4;
    check(x.AnnotationFont.Type == 4, "the Y axis's annotation font is the X axis's");
    raises(function () { font.Size = 0; }, 0x800A2712, "Size 0");
    check(font.Size == 80, "a refused size changes nothing");

    var names = "";
    for (var e = new Enumerator(axes); !e.atEnd(); e.moveNext())
        names += e.item().Name;
    check(names == "XYZ", "the axes enumerate as X, Y, Z: " + names);
    var grid = axes.Item("z").MajorGrid;
    grid.IsOnXZPlane = true;
    check(grid.IsOnXZPlane && !grid.IsOnXYPlane, "the Z grid is on the XZ plane only");
    check(x.Min.IsDefault, "the X minimum is computed");
    x.Min.Value = 0.5;
    check(!x.Min.IsDefault && x.Min == 0.5, "a fixed minimum reads back as the default member");
} catch (e) {
    failures++;
    WScript.Echo("FAIL: unexpected error 0x" + (e.number >>> 0).toString(16) + " " + e.description);
}
WScript.Echo(failures == 0 ? "client: all passed" : "client: " + failures + " failed");
