' chart_demo.vbs -- a VBScript client of the 3D chart control.
'
'   cscript //nologo chart_demo.vbs OUTPUT_FOLDER
'
' Creates the control by its ProgID, sets up how the chart is drawn and its
' view, gives it a grid of its own drawn as bars, and saves the chart as OUTPUT_FOLDER\chart_demo_vbs.png and .jpg; the PNG also
' comes as a byte array.  Prints "chart demo: done" and exits 0 when
' everything was written.
Option Explicit

Dim out, failures
failures = 0
If WScript.Arguments.Count > 0 Then
    out = WScript.Arguments(0)
Else
    out = "."
End If

Sub Check(ok, what)
    If Not ok Then
        WScript.Echo "FAIL: " & what
        failures = failures + 1
    End If
End Sub

Dim chart
Set chart = CreateObject("JqPlexa8.Control.1")

' Batch the set-up: nothing is drawn until it is complete.
chart.IsBatched = True
chart.IsDoubleBuffered = True
chart.UseTrueType = False
chart.FontRotation = 1          ' tq3dFontRotation2D
' The view: seen from higher up, turned the other way.
With chart.ChartArea.View3D
    .XRotation = 30
    .ZRotation = 300
End With
chart.IsBatched = False
Check chart.ChartArea.View3D.ZRotation = 300, "the view keeps its rotation"

' The sample surface of a new control, drawn as bars of a 3 x 3 grid of its
' own: a data object made by the script takes the place of the sample.
Dim group, sample, d, r, c
Set group = chart.ChartGroups(1)
Set sample = group.ElevationData
Check sample.RowCount = 20, "the sample grid has 20 rows"
Set d = CreateObject("JqPlexa8.Data.1")
d.IsBatched = True
d.RowCount = 3
d.ColumnCount = 3
d.RowDelta(1) = 1
d.ColumnDelta(1) = 1
For r = 1 To 3
    For c = 1 To 3
        d.Value(r, c) = r + c
    Next
Next
d.IsBatched = False
Set group.ElevationData = d
group.ChartType = 1             ' tq3dTypeBar
Check group.ElevationData.RowCount = 3, "the chart group takes the new data"
Check sample.Parent Is Nothing, "the replaced data object is cut off"
Check sample.RowCount = 20, "the replaced data object keeps its values"

Dim png, jpg
png = out & "\chart_demo_vbs.png"
jpg = out & "\chart_demo_vbs.jpg"
Check chart.SaveImageAsPng(png, False), "the PNG file is written"
Check chart.SaveImageAsJpeg(jpg, 85, False, True, True), "the JPEG file is written"

' The same picture as bytes: an array of unsigned bytes (vbArray + vbByte).
Dim bytes
bytes = chart.SaveImageAsPngBytes(False)
Check VarType(bytes) = (vbArray + vbByte), "PNG bytes come as a byte array"

If failures = 0 Then
    WScript.Echo png
    WScript.Echo jpg
    WScript.Echo "chart demo: done"
End If
WScript.Quit failures
