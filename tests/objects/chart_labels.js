// A JScript client of the registered chart control: the action maps.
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

    var maps = chart.ActionMaps;
    check(maps.Count == 28, "28 default action maps");
    var first = null;
    for (var m = new Enumerator(maps); !m.atEnd(); m.moveNext()) {
        first = m.item();
        break;
    }
    check(first.Message == 0x101 && first.Modifier == 8 && first.Keycode == 0x10 && first.Action == 2,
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
