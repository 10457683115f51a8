// A JScript client of the registered chart control: chart labels found by
// name, changed, refused and removed; the action maps.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
function raised(f) {
    try {
        f();
    } catch (e) {
        return e.number >>> 0;
    }
    return 0;
}
try {
    var chart = new ActiveXObject("JqPlexa8.Control.1");

    var labels = chart.ChartLabels;
    var first = labels.Add();
    var second = labels.Add();
    check(labels.Count == 2, "two labels");
    first.Name = "Valley";
    second.Name = "Peak";
    var peak = labels.Item("PEAK");
    check(peak.Name == "Peak", "found by name without regard to case");
    peak.Text.Text = "Top\r\n\r\nof the hill";
    peak.Adjust = 1;
    check(peak.Text.Text == "Top\r\nof the hill", "the text reads its lines joined, the blank one gone");
    check(labels.Item(2).Adjust == 1, "Adjust reads back through the collection");
    check(raised(function () { peak.Plane = 3; }) == 0x800A2713, "Plane 3 is not a plane");
    check(peak.Plane == 2, "the plane stays");
    check(raised(function () { labels.Item(3); }) == 0x800A2717, "no third label");
    check(raised(function () { labels.Item(0); }) == 0x800A2717, "positions start at 1");
    check(raised(function () { labels.Item(); }) == 0x800A2717, "no key finds nothing");
    labels.Remove("peak");
    check(labels.Count == 1 && labels.Item(1).Name == "Valley", "the other label stays");
    var removed = 0, text = "";
    try {
        peak.Adjust = 2;
    } catch (e) {
        removed = e.number >>> 0;
        text = e.description;
    }
    check(removed == 0x800A271C, "the removed label is disconnected");
    check(text == "The object has been disconnected from its parent.", "with the error's text");

    var maps = chart.ActionMaps;
    check(maps.Count == 28, "28 default action maps");
    var head = null;
    for (var m = new Enumerator(maps); !m.atEnd(); m.moveNext()) {
        head = m.item();
        break;
    }
    check(head.Message == 0x101 && head.Modifier == 8 && head.Keycode == 0x10 && head.Action == 2,
          "the first map is key up, Ctrl, Shift: ModifyEnd");
    var f3 = maps.Add(0x100, 0, 0x72, 11);
    check(maps.Count == 29 && f3.Keycode == 0x72, "F3 is a key of its own");
    check(maps.Item(0x100, 0, 0x72).Action == 11, "Item finds F3");
    check(raised(function () { maps.Add(0x100, 0, 0x52, 11); }) == 0x800A2716, "R is there already");
    check(raised(function () { f3.Action = 0; }) == 0x800A2714, "action 0 is refused");
    maps.Remove(0x100, 0, 0x72);
    check(maps.Count == 28, "removed again");
    check(raised(function () { f3.Action = 4; }) == 0x800A271C, "the removed map is disconnected");
    check(f3.Keycode == 0x72 && f3.Action == 11, "the removed map keeps its values");
} catch (e) {
    WScript.Echo("FAIL: uncaught " + (e.number >>> 0).toString(16) + " " + e.description);
    failures++;
}
if (failures == 0)
    WScript.Echo("client: all passed");
