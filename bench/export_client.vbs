' export_client.vbs -- the script client of the whole-process benchmark:
' creates the chart control, fills an N x N grid with the benchmark surface
' (one array, one CopyZArrayIn), draws it shaded with mesh and saves it as a
' PNG.  Not a test; scripts/bench.sh runs it through Wine's cscript.
'
'   cscript //nologo export_client.vbs OUTPUT_PNG N
Option Explicit
Dim out, n, chart, group, data, z, r, c, x, y, stepSize
out = WScript.Arguments(0)
n = CLng(WScript.Arguments(1))

Set chart = CreateObject("JqPlexa8.Control.1")
chart.IsBatched = True
Set group = chart.ChartGroups(1)
group.Elevation.IsMeshed = True
group.Elevation.IsShaded = True
chart.ChartArea.View3D.XRotation = 45
chart.ChartArea.View3D.ZRotation = 30
Set data = group.ElevationData
data.IsBatched = True
data.RowCount = n
data.ColumnCount = n
ReDim z(n - 1, n - 1)
stepSize = 8 / (n - 1)
For r = 0 To n - 1
    x = -4 + r * stepSize
    For c = 0 To n - 1
        y = -4 + c * stepSize
        z(r, c) = Sin(x) * Cos(y) * Exp(-0.05 * (x * x + y * y)) + 0.3 * Sin(2 * x + y)
    Next
Next
If Not data.CopyZArrayIn(z) Then WScript.Quit 1
data.IsBatched = False
chart.IsBatched = False
If Not chart.SaveImageAsPng(out, False) Then WScript.Quit 1
WScript.Echo "exported " & out
