// A JScript client of the registered chart control: sets the chart's own
// values and saves the chart into the file named on the command line.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
var file = WScript.Arguments(0);
var chart = new ActiveXObject("JqPlexa8.Control.1");
chart.IsDoubleBuffered = false;
chart.PreviewMethod = 100;
chart.AllowUserChanges = false;
chart.UseTrueType = true;
chart.FontRotation = 1;
chart.PropertyPageHelpfile = "pages.hlp";
check(chart.Save(file) == true, "Save returns true");
var fso = new ActiveXObject("Scripting.FileSystemObject");
check(fso.FileExists(file), "the chart file is there");
check(fso.GetFile(file).Size > 18, "the chart file holds more than its head");
check(chart.Save("no-such-folder\\a.tq3") == false, "Save into a missing folder returns false");
WScript.Echo(failures == 0 ? "client: all passed" : "client: " + failures + " failed");
