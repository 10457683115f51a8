' bars.vbs -- a bar chart of a small table, with row and column labels.
'
'   cscript //nologo bars.vbs OUTPUT_FOLDER
'
' Three regions (rows) by four quarters (columns) of sales, drawn as bars
' with the rows' and columns' names on the X and Y axes; saves
' OUTPUT_FOLDER\bars.png.  Prints "bars: done" and exits 0 when the picture
' was written; any error is caught and printed.
Option Explicit
On Error Resume Next

Dim out, failures
failures = 0
If WScript.Arguments.Count > 0 Then out = WScript.Arguments(0) Else out = "."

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
chart.IsBatched = True

' The table: one row per region, one column per quarter.
Dim regions, quarters, sales, d, r, c
regions = Array("North", "South", "West")
quarters = Array("Q1", "Q2", "Q3", "Q4")
sales = Array(Array(12, 15, 19, 17), Array(8, 11, 9, 14), Array(5, 7, 12, 16))
Set d = CreateObject("JqPlexa8.Data.1")
d.IsBatched = True
d.RowCount = 3
d.ColumnCount = 4
d.RowDelta(1) = 1
d.ColumnDelta(1) = 1
For r = 1 To 3
    For c = 1 To 4
        d.Value(r, c) = sales(r - 1)(c - 1)
    Next
Next
d.IsBatched = False

Dim group
Set group = chart.ChartGroups(1)
Set group.ElevationData = d
group.ChartType = 1                     ' tq3dTypeBar
group.Elevation.IsShaded = True
group.Contour.IsZoned = True            ' bars coloured by height
group.Contour.Levels.NumLevels = 4
For r = 0 To 2
    group.RowLabels.Add regions(r)
Next
For c = 0 To 3
    group.ColumnLabels.Add quarters(c)
Next
Check group.RowLabels.Count = 3 And group.RowLabels(2).Text = "South", "the row labels read back"

' The axes show the labels in place of numbers.
chart.ChartArea.Axes("X").AnnotationMethod = 2      ' tq3dAnnotateDataLabels
chart.ChartArea.Axes("Y").AnnotationMethod = 2
' Larger labels: stroke text is sized in thousandths of the plot cube.
chart.ChartArea.Axes("X").AnnotationFont.Size = 90
chart.ChartArea.Axes("Y").AnnotationFont.Size = 90
chart.ChartArea.Axes("Z").Title.Text = "Sales"
chart.Header.Text.Text = "Sales by region"
chart.Legend.IsShowing = False

With chart.ChartArea.View3D
    .XRotation = 50
    .ZRotation = 35
End With
chart.ChartArea.Viewport.ScaleFactor = 1.1
chart.IsBatched = False
Check chart.ChartArea.Axes("X").AnnotationMethod = 2, "the X axis keeps its annotation method"

Dim png
png = out & "\bars.png"
Check chart.SaveImageAsPng(png, False), "the PNG file is written"
If failures = 0 Then
    WScript.Echo png
    WScript.Echo "bars: done"
End If
WScript.Quit failures
