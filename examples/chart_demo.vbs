' chart_demo.vbs -- a VBScript client of the 3D chart control: a shaded
' surface with filled zones, contour lines, a legend and titles.
'
'   cscript //nologo chart_demo.vbs OUTPUT_FOLDER
'
' Creates the control and a data object by their ProgIDs, fills a 25 x 25
' grid, sets up the chart and its view and saves it as
' OUTPUT_FOLDER\chart_demo_vbs.png and .jpg; the PNG also comes as a byte
' array.  Prints "chart demo: done" and exits 0 when everything was written;
' any error is caught and printed (Wine's cscript would stay silent and
' exit 0).
Option Explicit
On Error Resume Next

Dim out, failures
failures = 0
If WScript.Arguments.Count > 0 Then
    out = WScript.Arguments(0)
Else
    out = "."
End If

Sub Check(ok, what)
    If Err.Number <> 0 Then
        WScript.Echo "FAIL: " & what & ": error " & Hex(Err.Number) & ": " & Err.Description
        Err.Clear
        failures = failures + 1
    ElseIf Not ok Then
        WScript.Echo "FAIL: " & what
        failures = failures + 1
    End If
End Sub

Dim chart
Set chart = CreateObject("JqPlexa8.Control.1")
Check Not chart Is Nothing, "the control is created (is it registered?)"
If failures > 0 Then WScript.Quit 1

' Batch the set-up: nothing is drawn until it is complete.
chart.IsBatched = True

' A 25 x 25 grid over 0..6 in both directions: two hills and a hollow.  A
' new data object's spacings are 0: set them, or nothing is drawn.
Const N = 25
Dim d, r, c, x, y
Set d = CreateObject("JqPlexa8.Data.1")
d.IsBatched = True
d.RowCount = N
d.ColumnCount = N
d.RowDelta(1) = 0.25
d.ColumnDelta(1) = 0.25
For r = 1 To N
    For c = 1 To N
        x = (r - 1) * 0.25
        y = (c - 1) * 0.25
        d.Value(r, c) = 2 * Exp(-((x - 2) ^ 2 + (y - 2) ^ 2)) + 1.5 * Exp(-((x - 4.5) ^ 2 + (y - 4) ^ 2) / 2) _
                        - Exp(-((x - 4) ^ 2 + (y - 1) ^ 2))
    Next
Next
d.IsBatched = False
Check Err.Number = 0, "the grid is filled"

' The sample surface of a new control gives way to the script's data.
Dim group, sample
Set group = chart.ChartGroups(1)
Set sample = group.ElevationData
Set group.ElevationData = d
group.ChartType = 0                     ' tq3dTypeSurface
Check group.ElevationData.RowCount = N, "the chart group takes the new data"
Check sample.Parent Is Nothing, "the replaced data object is cut off"
Check sample.RowCount = 20, "the replaced data object keeps its values"

' Filled zones are drawn on a shaded surface only.
With group
    .Elevation.IsShaded = True
    .Elevation.IsMeshed = True
    .Contour.IsZoned = True
    .Contour.IsContoured = True
    .Contour.Levels.NumLevels = 6
End With

' Titles are label objects: the string is their Text.
chart.Header.Text.Text = "Two hills"
chart.ChartArea.Axes("X").Title.Text = "X"
chart.ChartArea.Axes("Y").Title.Text = "Y"

' The legend of the zones, on the right.
chart.Legend.IsShowing = True
chart.Legend.Font.Size = 6

' The view: XRotation is the elevation, ZRotation the azimuth.
With chart.ChartArea.View3D
    .XRotation = 40
    .ZRotation = 30
End With
chart.ChartArea.Viewport.ScaleFactor = 1.3
chart.IsBatched = False
Check chart.ChartArea.View3D.ZRotation = 30, "the view keeps its rotation"
Check chart.Header.Text.Text = "Two hills", "the header keeps its text"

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
