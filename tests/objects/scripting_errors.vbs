' A VBScript client with On Error Resume Next: each kind of refusal reads
' its number and text from Err as the control's error table gives them; a
' missing index reaches every collection; colours are longs; a detached
' object's Parent with a surplus argument fails cleanly.
Option Explicit
Dim failures, chart, d, area, group, style, styles, p, n, v
failures = 0

Sub Check(ok, what)
    If Not ok Then
        WScript.Echo "FAIL: " & what
        failures = failures + 1
    End If
End Sub

Sub CheckErr(number, text, what)
    Check Err.Number = number, what & ": Err.Number " & Err.Number & ", wanted " & number
    Check Err.Description = text, what & ": Err.Description """ & Err.Description & """"
    Err.Clear
End Sub

Set chart = CreateObject("JqPlexa8.Control.1")
Set area = chart.ChartArea
Set group = chart.ChartGroups(1)

On Error Resume Next

' A write to a read-only property: the class layer's own error.
area.Axes.Item(1).Parent = 5
CheckErr 61837, "Unable to write read-only property.", "read-only write"

' A detached object: a removed chart style.
Set styles = group.Styles
Set style = styles.Item(1)
styles.RemoveAll
v = style.Line.Width
CheckErr 10012, "The object has been disconnected from its parent.", "detached style"
Set p = style.Parent(1)
Check Err.Number = 450, "Parent(1) of a detached style: Err.Number " & Err.Number
Err.Clear

' An unattached data object: a value out of its grid, an array it cannot take.
Set d = CreateObject("JqPlexa8.Data.1")
v = d.Value(0, 0)
CheckErr 10000, "Invalid index is used.", "Value(0, 0) of an unattached data object"
Dim one(3)
v = d.CopyZArrayIn(one)
CheckErr 10009, "Object type mismatch.", "CopyZArrayIn of an array of variants"

' An enumerated value out of range, and a range error.
area.Bar.RowFormat = 65537
CheckErr 10003, "Enumerated value not within range.", "RowFormat = 65537"
Check area.Bar.RowFormat = 0, "RowFormat stays 0"
area.Bar.RowSpacing = 0 / 0
Err.Clear
chart.Legend.LabelFilter = 70000
CheckErr 10002, "Value is not within allowable range.", "LabelFilter = 70000"

' A missing index: every collection reaches its member.
Set n = area.Axes.Item()
CheckErr 10007, "No item found.", "Axes.Item()"
Set n = area.Axes.Item(1).ValueLabels.Item()
CheckErr 10007, "No item found.", "ValueLabels.Item()"
area.Axes.Item(1).ValueLabels.Remove
CheckErr 10007, "No item found.", "ValueLabels.Remove()"
Set n = area.Bar.Colors.Item()
CheckErr 10007, "No item found.", "Colors.Item()"
area.Bar.Colors.Remove
CheckErr 10007, "No item found.", "Colors.Remove()"
Set n = group.Styles.Item()
CheckErr 10007, "No item found.", "Styles.Item()"
Set n = group.Contour.Styles.Item()
CheckErr 10007, "No item found.", "ContourStyles.Item()"
v = group.Contour.Styles.Remove()
CheckErr 10007, "No item found.", "ContourStyles.Remove()"
Check group.Contour.Styles.Count = 100, "no contour style was removed"
n = group.Styles.Count
v = group.Styles.Remove()
CheckErr 10007, "No item found.", "Styles.Remove()"
Check group.Styles.Count = n, "no chart style was removed"
chart.ChartLabels.Add
chart.ChartLabels.Remove
CheckErr 10007, "No item found.", "ChartLabels.Remove()"
Check chart.ChartLabels.Count = 1, "no chart label was removed"
Set n = group.RowLabels.Item()
CheckErr 10007, "No item found.", "RowLabels.Item()"
group.RowLabels.Remove
CheckErr 10007, "No item found.", "RowLabels.Remove()"
Set n = chart.ChartGroups.Item()
CheckErr 10007, "No item found.", "ChartGroups.Item()"
Set n = chart.ChartLabels.Item()
CheckErr 10007, "No item found.", "ChartLabels.Item()"
group.ElevationData.Layout = 3
group.ElevationData.NumSeries = 1
Set n = group.ElevationData.PointSeries(1).Item()
CheckErr 10007, "No item found.", "PointSeries(1).Item()"
group.ElevationData.PointSeries(1).Remove
CheckErr 10007, "No item found.", "PointSeries(1).Remove()"

On Error GoTo 0

' Colours: -1 is written, read back as a long and compared.
chart.Header.Interior.BackgroundColor = -1
v = chart.Header.Interior.BackgroundColor
Check VarType(v) = 3, "a colour reads as a long, VarType " & VarType(v)
Check v = -1, "the header's background colour reads -1"
Check v + 1 = 0, "a colour read adds"
area.PlotCube.Interior.BackgroundColor = &HFF00&
Check area.PlotCube.Interior.BackgroundColor = 65280, "the plot cube's colour reads 65280"

' Null assignment as Nothing.
Set group.ElevationData = Nothing
Check group.ElevationData.RowCount = 0, "ElevationData = Nothing empties the data"

If failures = 0 Then
    WScript.Echo "client: all passed"
End If
