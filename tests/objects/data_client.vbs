' A VBScript client of the registered module: a data object made by its
' ProgID, a grid value written and read back, point series filled and
' counted, and a series index beyond the series refused with its text.
Option Explicit
Dim failures, d, s, p, text
failures = 0

Sub Check(ok, what)
    If Not ok Then
        WScript.Echo "FAIL: " & what
        failures = failures + 1
    End If
End Sub

Set d = CreateObject("JqPlexa8.Data.1")
Check d.Layout = 1, "a new data object is a regular grid"
Check d.HoleValue = 1E+308, "the hole value starts at 1e308"
Check d.Parent Is Nothing, "a new data object has no parent"
d.Layout = 1
d.RowCount = 3
d.ColumnCount = 4
d.Value(2, 3) = 5.5
Check d.Value(2, 3) = 5.5, "Value(2, 3) reads back 5.5"
Check d(2, 3) = 5.5, "Value is the default member"
Check d.Value(1, 1) = 1E+308, "untouched cells hold the hole value"

d.Layout = 3
d.NumSeries = 2
Check d.RowCount = 0, "point data clears the grid"
Set s = d.PointSeries(1)
s.Add 1, 2, 3
s.Add 4, 5, 6
Set p = s.Add(7, 8, 9)
Check s.Count = 3, "three points in the first series"
Check d.PointSeries(2).Count = 0, "the second series is empty"
Check s.Item(3).Z = 9, "Item(3) is the last point"
Check s(0).X = 1, "Item(0) is the first point"
p.X = 70
Check s(3).X = 70, "a point's X writes through"
Dim n, point
n = 0
For Each point In s
    n = n + point.Y
Next
Check n = 15, "For Each visits every point"

On Error Resume Next
Set s = d.PointSeries(3)
text = Err.Description
On Error GoTo 0
WScript.Echo "PointSeries(3): " & text
Check text = "Value is not within allowable range.", "PointSeries(3) of 2 raises the out-of-range text"

Set d = Nothing
s.Add 1, 1, 1
Check s.Count = 4, "a series outlives its data object"
Check s.Parent Is Nothing, "a detached series has no parent"

If failures = 0 Then
    WScript.Echo "client: all passed"
Else
    WScript.Echo "client: " & failures & " failed"
End If
