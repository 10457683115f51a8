' A VBScript client of the registered chart control: properties, a method
' and an out-of-range enumeration caught with its number and description.
Dim failures
failures = 0
Sub Check(ok, what)
    If Not ok Then
        WScript.Echo "FAIL: " & what
        failures = failures + 1
    End If
End Sub

Dim chart
Set chart = CreateObject("JqPlexa8.Control.1")
Check chart.IsBatched = False, "a new chart is not batched"
chart.IsBatched = True
Check chart.IsBatched = True, "IsBatched reads back True"
chart.IsBatched = False
Check chart.IsBatched = False, "IsBatched reads back False"
Check chart.PreviewMethod = 0, "PreviewMethod starts at tq3dPreviewCube"
chart.PreviewMethod = 100
Check chart.PreviewMethod = 100, "PreviewMethod takes tq3dPreviewFull"
Check chart.UseTrueType = False, "UseTrueType starts False"
chart.UseTrueType = True
Check chart.UseTrueType = True, "UseTrueType reads back True"
Check chart.FontRotation = 2, "FontRotation starts at tq3dFontRotation3D"
chart.FontRotation = 0
Check chart.FontRotation = 0, "FontRotation takes tq3dFontRotationNone"
Check chart.ShowChartEditorElement(447, False) = True, "element 447 was visible"
Check chart.IsChartEditorElementVisible(447) = False, "element 447 is hidden"
Check chart.ShowChartEditorElement(448, False) = False, "element 448 does not exist"
Check chart.ShowChartEditorElement(-1, False) = False, "element -1 does not exist"

On Error Resume Next
chart.FontRotation = 3
Dim number, description
number = Err.Number
description = Err.Description
On Error GoTo 0
WScript.Echo "number " & number & " description " & description
Check number = &H800A2713 Or number = 10003, "the error number is the control's invalid enumeration"
Check description = "Enumerated value not within range.", "the error text"
Check chart.FontRotation = 0, "a refused value changes nothing"

If failures = 0 Then WScript.Echo "client: all passed"
