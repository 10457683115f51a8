// A JScript client of the registered chart control: loads the chart file
// named on the command line into a new control and reads the values back.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
var file = WScript.Arguments(0);
var chart = new ActiveXObject("JqPlexa8.Control.1");
check(chart.Load(file) == true, "Load returns true");
check(chart.IsDoubleBuffered == false, "IsDoubleBuffered read back");
check(chart.PreviewMethod == 100, "PreviewMethod read back");
check(chart.AllowUserChanges == false, "AllowUserChanges read back");
check(chart.UseTrueType == true, "UseTrueType read back");
check(chart.FontRotation == 1, "FontRotation read back");
check(chart.PropertyPageHelpfile == "pages.hlp", "PropertyPageHelpfile read back");
check(chart.IsBatched == false, "the chart is not left batched");
check(chart.Load("missing.tq3") == false, "Load of a missing file returns false");
chart.Reset();
check(chart.FontRotation == 2 && chart.UseTrueType == false && chart.PropertyPageHelpfile == "",
      "Reset gives the defaults back");
WScript.Echo(failures == 0 ? "client: all passed" : "client: " + failures + " failed");
