// A JScript client of the registered chart control: properties, a method
// and an out-of-range enumeration caught with its number and description.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
var chart = new ActiveXObject("JqPlexa8.Control.1");
check(chart.IsBatched == false, "a new chart is not batched");
chart.IsBatched = true;
check(chart.IsBatched == true, "IsBatched reads back true");
chart.IsBatched = false;
check(chart.IsBatched == false, "IsBatched reads back false");
check(chart.PreviewMethod == 0, "PreviewMethod starts at tq3dPreviewCube");
chart.PreviewMethod = 100;
check(chart.PreviewMethod == 100, "PreviewMethod takes tq3dPreviewFull");
check(chart.UseTrueType == false, "UseTrueType starts false");
chart.UseTrueType = true;
check(chart.UseTrueType == true, "UseTrueType reads back true");
check(chart.FontRotation == 2, "FontRotation starts at tq3dFontRotation3D");
chart.FontRotation = 1;
check(chart.FontRotation == 1, "FontRotation takes tq3dFontRotation2D");
check(chart.ShowChartEditorElement(447, false) == true, "element 447 was visible");
check(chart.IsChartEditorElementVisible(447) == false, "element 447 is hidden");
check(chart.ShowChartEditorElement(448, false) == false, "element 448 does not exist");
check(chart.ShowChartEditorElement(-16, false) == false, "element -16 does not exist");
check(chart.ErrorOffset == 10000, "ErrorOffset starts at 10000");
var caught = false;
try {
    chart.PreviewMethod = 50;
} catch (e) {
    caught = true;
    WScript.Echo("number " + e.number + " description " + e.description);
    check((e.number >>> 0) == 0x800A2713, "the error number is the control's invalid enumeration");
    check(e.description == "Enumerated value not within range.", "the error text");
}
check(caught, "an out-of-range PreviewMethod raises");
check(chart.PreviewMethod == 100, "a refused value changes nothing");
caught = false;
try {
    chart.CallAction(99, 10, 10);
} catch (e) {
    caught = (e.number >>> 0) == 0x800A2713;
}
check(caught, "CallAction checks its action");
check(chart.Header != null && chart.Border != null, "the objects are there");
var font = chart.Font;
check(font != null && font.Name != "", "the stock font is there");
if (failures == 0)
    WScript.Echo("client: all passed");
