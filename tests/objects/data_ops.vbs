' A VBScript client of the registered module: a data object filled from a
' script array, its values read back and copied out again, saved to a data
' file and loaded back, and the same file loaded from the local server
' (whose port file is the first argument).
Option Explicit
Dim failures, d, e, r, c, fso, port, path, www
Dim a(2, 3), b(2, 3)
failures = 0

Sub Check(ok, what)
    If Not ok Then
        WScript.Echo "FAIL: " & what
        failures = failures + 1
    End If
End Sub

Set d = CreateObject("JqPlexa8.Data.1")
d.RowCount = 3
d.ColumnCount = 4
d.RowDelta(1) = 1
d.ColumnDelta(1) = 1
For r = 0 To 2
    For c = 0 To 3
        a(r, c) = r * 10 + c
    Next
Next
Check d.CopyZArrayIn(a), "CopyZArrayIn takes a script array"
Check d.Value(3, 4) = 23, "Value(3, 4) holds a(2, 3)"
Check d.Value(1, 2) = 1, "Value(1, 2) holds a(0, 1)"
Check d.CopyZArrayOut(b), "CopyZArrayOut fills a script array"
Check b(2, 3) = 23, "b(2, 3) is 23"
Check b(1, 0) = 10, "b(1, 0) is 10"

Set fso = CreateObject("Scripting.FileSystemObject")
path = fso.GetAbsolutePathName("script-data.dat")
If fso.FileExists(path) Then fso.DeleteFile path
Check d.Save(path), "Save writes a data file"
Check fso.FileExists(path), "the file is there"
Set e = CreateObject("JqPlexa8.Data.1")
Check e.Load(path), "Load reads it back"
Check e.RowCount = 3 And e.ColumnCount = 4, "the loaded grid is 3 x 4"
Check e.Value(3, 4) = 23, "the loaded Value(3, 4) is 23"

port = ""
If WScript.Arguments.Count > 0 Then
    If fso.FileExists(WScript.Arguments(0)) Then
        Dim words
        words = Split(Trim(fso.OpenTextFile(WScript.Arguments(0)).ReadLine()), " ")
        port = words(0)
    End If
End If
Check port <> "", "the local server's port is known"
If port <> "" Then
    www = fso.GetParentFolderName(fso.GetAbsolutePathName(WScript.Arguments(0))) & "\www"
    If Not fso.FolderExists(www) Then fso.CreateFolder www
    fso.CopyFile path, www & "\script-data.dat", True
    Set e = CreateObject("JqPlexa8.Data.1")
    Check e.LoadURL("http://127.0.0.1:" & port & "/script-data.dat"), "LoadURL reads the file from the server"
    Check e.Value(3, 4) = 23, "the downloaded Value(3, 4) is 23"
    Check Not e.LoadURL(""), "an empty address loads nothing"
End If

If failures = 0 Then WScript.Echo "client: all passed"
