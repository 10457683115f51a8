// A script client of the registered chart control.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
var chart = new ActiveXObject("JqPlexa8.Control.1");
check(chart != null, "the control is created by its ProgID");
check(chart.hWnd == 0, "no window before in-place activation");
chart.Refresh();
var threw = false;
try {
    chart.NoSuchMember();
} catch (e) {
    threw = true;
}
check(threw, "an unknown member raises");
if (failures == 0)
    WScript.Echo("client: all passed");
