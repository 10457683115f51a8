// A script client of the test server: creation by ProgID, late-bound calls,
// enumeration and automation errors as a script sees them.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        WScript.Echo("FAIL: " + what);
        failures++;
    }
}
function hr(value) { return value | 0; }
function expectError(fn, number, description, what) {
    try {
        fn();
        check(false, what + ": no error raised");
    } catch (e) {
        // A null number: the error travels as a 16-bit code, and the number a
        // script shows for one is the script host's own choice.
        if (number !== null)
            check(e.number == hr(number), what + ": number " + e.number + " (wanted " + hr(number) + ")");
        check(e.description == description, what + ": description '" + e.description + "'");
    }
}

var o = new ActiveXObject("OrvClassTest.Object.1");
o.Value = 41;
check(o.Value == 41, "Value round trip");
check(o.Add(2, 3) == 5, "Add");
o.Name = "chart";
check(o.Name == "chart", "Name round trip");
check(o.IndexOf() == -2, "omitted argument is -2");
check(o.IndexOf("y") == 2, "name lookup without regard to case");
check(o.IndexOf(3) == 3, "number index");

var items = o.Items;
check(items.Count == 3, "Count");
var names = [];
for (var en = new Enumerator(items); !en.atEnd(); en.moveNext())
    names.push(en.item().Name);
check(names.join(",") == "alpha,beta,gamma", "enumerated " + names.join(","));
check(items.Item(2).Name == "beta", "Item by number");
check(items.Item("GAMMA").Name == "gamma", "Item by name");
check(items.Item(items.Item(1)).Name == "alpha", "Item by object");

expectError(function () { o.RaiseError(3, true); }, 0x800A2713, "Enumerated value not within range.", "error 3");
expectError(function () { o.RaiseError(5, true); }, 0x800A2715, "Property does not exist.", "error 5");
expectError(function () { items.Item(4); }, 0x800A2717, "No item found.", "Item past the end");
expectError(function () { items.Item(0); }, 0x800A2717, "No item found.", "Item 0");
expectError(function () { o.IndexOf(1.5); }, 0x800A2714, "Argument is invalid.", "double index");
expectError(function () { o.RaiseMemory(); }, 0x8007000E, "Insufficient memory to perform operation.", "memory");

expectError(function () { o.IsBig = true; }, null, "Unable to write read-only property.", "read-only write");

o.ErrorOffset = 20000;
expectError(function () { o.RaiseError(3, true); }, 0x800A4E23, "Enumerated value not within range.", "offset 20000");
expectError(function () { o.ErrorOffset = 70000; }, 0x800A4E22, "Value is not within allowable range.", "offset refused");
check(o.ErrorOffset == 20000, "refused offset keeps the old one");
o.ErrorOffset = 10000;

if (failures == 0)
    WScript.Echo("client: all passed");
WScript.Quit(failures ? 1 : 0);
