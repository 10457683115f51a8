' A VBScript client of the chart group: a data object of its own made,
' filled and given to the chart group as its elevation data, the replaced
' object cut off, a pixel picked into a result object, and the data object
' still readable after the control was released.
Option Explicit
Dim failures, chart, cg, d, old, hit, r, c
failures = 0

Sub Check(ok, what)
    If Not ok Then
        WScript.Echo "FAIL: " & what
        failures = failures + 1
    End If
End Sub

Set chart = CreateObject("JqPlexa8.Control.1")
Set cg = chart.ChartGroups(1)
Set old = cg.ElevationData
Check Not (old.Parent Is Nothing), "the sample data belongs to the chart group"

Set d = CreateObject("JqPlexa8.Data.1")
d.Layout = 1
d.RowCount = 4
d.ColumnCount = 5
For r = 1 To 4
    For c = 1 To 5
        d.Value(r, c) = r * c
    Next
Next
Set cg.ElevationData = d
Check d.Parent Is cg, "the new data object's parent is the chart group"
Check old.Parent Is Nothing, "the replaced data object has no parent"
Check old.RowCount = 20, "the replaced data object keeps its values"
Check cg.ElevationData Is d, "the chart group holds the new object"

Set hit = cg.CoordToDataIndexObject(10, 10)
Check hit.Region >= -100 And hit.Region <= -96, "the result names a region: " & hit.Region
Check hit.Row >= 0 And hit.Column >= 0, "the result's indices are 0 or more"
hit.Row = 7
Check hit.Row = 7, "a result's field takes a new value"

Err.Clear
On Error Resume Next
Set cg.ContourData = cg.ElevationData
Dim number
number = Err.Number
On Error GoTo 0
Check number = &H2714, "the elevation data is refused as contour data: " & Hex(number)

Set cg = Nothing
Set chart = Nothing
Check d.RowCount = 4, "the data object outlives the control"
Check d.Value(2, 3) = 6, "and keeps its values"
Check d.Parent Is Nothing, "a data object outliving its control has no parent"
Check hit.Row = 7, "a result outlives the control"

If failures = 0 Then
    WScript.Echo "client: all passed"
Else
    WScript.Echo "client: " & failures & " failed"
End If
