// A JScript client of the registered chart control: the chart group's
// contour, a refused zone method caught with its number, levels added and
// removed, the default styles, and a levels file saved in the build folder.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
try {
var chart = new ActiveXObject("JqPlexa8.Control.1");
var contour = chart.ChartGroups.Item(1).Contour;
check(contour != null, "the chart group has its contour");
contour.IsContoured = true;
check(contour.IsContoured == true, "IsContoured reads back true");
var caught = false;
try {
    contour.ZoneMethod = 2;
} catch (e) {
    caught = true;
    check((e.number >>> 0) == 0x800A2713, "ZoneMethod 2 raises the control's enumeration error");
}
check(caught, "ZoneMethod 2 raises");
var levels = contour.Levels;
levels.IsDefault = false;
var before = levels.NumLevels;
levels.Add(-5);
levels.Add(-4);
check(levels.NumLevels == before + 2, "two more levels after two adds");
check(levels.Value(1) == -5, "the lowest level is -5");
levels.Remove(-5);
check(levels.NumLevels == before + 1 && levels.Value(1) == -4, "removing -5 leaves -4 lowest");
check(contour.Styles.Count == 100, "the styles are the 100 defaults");
check(contour.Styles.Item(1).FillStyle.Color == 16711680, "the first style fills with 16711680");
var fso = new ActiveXObject("Scripting.FileSystemObject");
var path = fso.GetAbsolutePathName("contour_client.lvl");
if (fso.FileExists(path))
    fso.DeleteFile(path);
check(levels.Save(path) == true, "Save of the levels returns true");
check(fso.FileExists(path), "the levels file is written");
} catch (e) {
    check(false, "unexpected error " + e.number + ": " + e.description);
}
WScript.Echo(failures == 0 ? "client: all passed" : "client: " + failures + " failed");
