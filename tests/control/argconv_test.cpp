// Collection arguments to indices and positions, and colour translation.
#include <gtest/gtest.h>

#include "classlib/olecontrol.h"
#include "control/argconv.h"
#include "control/errors.h"

namespace {

// Feeds hand-built VARIANTs to the two argument converters and OLE colours to the colour
// translator, and checks both ways a failure can come back. VariantToIndex yields an index as the
// client counts, from one for names, while VariantToItemIndex yields a position in an object list,
// from zero. Both take an error slot and a flag that decides whether an unusable argument raises
// COrvException; Raised turns that exception back into a status to compare. The names list ends at
// its null entry, and lower-case "y" finds "Y".
const char* const kXYZ[] = { "X", "Y", "Z", nullptr };

VARIANT Var(VARTYPE vt)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = vt;
    return v;
}

class ArgConv : public ::testing::Test {
protected:
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override { CoUninitialize(); }
    COleControl control;
};

/* The status raised through the control, or S_OK when nothing was raised. */
template <class F>
HRESULT Raised(F f)
{
    // Only COrvException becomes a status here; an exception of another type passes through and
    // fails the test that called.
    try {
        f();
    } catch (const COrvException& e) {
        return e.Status();
    }
    return S_OK;
}

}  // namespace

TEST_F(ArgConv, VariantToIndexTable)
{
    short s = -3;
    long l = 7;
    BSTR y = SysAllocString(L"y");
    BSTR w = SysAllocString(L"W");

    // Targets for the by-reference rows below; they are locals because a VT_BYREF variant holds
    // only their address, which must last through the loop.
    VARIANT inner = Var(VT_I4);
    V_I4(&inner) = 9;
    VARIANT innerName = Var(VT_BSTR);
    V_BSTR(&innerName) = SysAllocString(L"z");
    VARIANT innerRef = Var(VT_VARIANT | VT_BYREF);
    V_VARIANTREF(&innerRef) = &inner;

    struct Case {
        const char* what;
        VARIANT v;
        const char* const* names;
        long index;
        int error;
    };
    // Rows carry only the type tag here; the payloads are filled in below by row number, so
    // inserting or moving a row means renumbering those lines. Index -2 stands for no argument
    // given, and -1 for nothing found, with the error telling a mere miss (0) from an unusable
    // value. The short -3 comes back as -3, so numbers are not range-checked at this stage.
    Case cases[] = {
        { "empty", Var(VT_EMPTY), kXYZ, -2, 0 },
        { "omitted", Var(VT_ERROR), kXYZ, -2, 0 },
        { "other error", Var(VT_ERROR), kXYZ, -1, tqErrorInvalidValue },
        { "short", Var(VT_I2), kXYZ, -3, 0 },
        { "short by ref", Var(VT_I2 | VT_BYREF), kXYZ, -3, 0 },
        { "long", Var(VT_I4), kXYZ, 70000, 0 },
        { "long by ref", Var(VT_I4 | VT_BYREF), kXYZ, 7, 0 },
        { "name", Var(VT_BSTR), kXYZ, 2, 0 },
        { "name by ref", Var(VT_BSTR | VT_BYREF), kXYZ, 2, 0 },
        { "unknown name", Var(VT_BSTR), kXYZ, -1, 0 },
        { "name without list", Var(VT_BSTR), nullptr, -1, 0 },
        { "variant by ref", Var(VT_VARIANT | VT_BYREF), kXYZ, 9, 0 },
        { "name by ref variant uses the list", Var(VT_VARIANT | VT_BYREF), kXYZ, 3, 0 },
        { "two levels of reference", Var(VT_VARIANT | VT_BYREF), kXYZ, -1, tqErrorInvalidValue },
        { "double", Var(VT_R8), kXYZ, -1, tqErrorInvalidValue },
        { "null long reference", Var(VT_I4 | VT_BYREF), kXYZ, -1, tqErrorInvalidValue },
    };
    V_ERROR(&cases[1].v) = DISP_E_PARAMNOTFOUND;
    // Same VT_ERROR tag as the omitted row: only the code DISP_E_PARAMNOTFOUND counts as omitted,
    // other codes are invalid values.
    V_ERROR(&cases[2].v) = E_FAIL;
    V_I2(&cases[3].v) = -3;
    V_I2REF(&cases[4].v) = &s;
    // Too large for 16 bits: cut down to a short it would read 4464 (70000 - 65536).
    V_I4(&cases[5].v) = 70000;
    V_I4REF(&cases[6].v) = &l;
    V_BSTR(&cases[7].v) = y;
    V_BSTRREF(&cases[8].v) = &y;
    V_BSTR(&cases[9].v) = w;
    V_BSTR(&cases[10].v) = y;
    V_VARIANTREF(&cases[11].v) = &inner;
    V_VARIANTREF(&cases[12].v) = &innerName;
    // innerRef is itself a reference to inner, so this makes two hops; one hop is followed, the
    // second is refused.
    V_VARIANTREF(&cases[13].v) = &innerRef;
    V_R8(&cases[14].v) = 1.0;
    V_I4REF(&cases[15].v) = nullptr;

    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value no row expects, so a converter that leaves the error slot unwritten fails even
        // where 0 is wanted.
        int error = -99;
        EXPECT_EQ(VariantToIndex(&control, &c.v, &error, c.names, FALSE), c.index);
        EXPECT_EQ(error, c.error);
        // With raising, exactly the cases with an error raise it.
        HRESULT hr = Raised([&] { VariantToIndex(&control, &c.v, &error, c.names, TRUE); });
        // The status is 0x800A0000 plus 10000 (0x2710) plus the error number. HRESULT is signed,
        // hence the cast before comparing with an unsigned sum.
        EXPECT_EQ((unsigned long)hr, c.error ? 0x800A2710ul + c.error : 0ul);
    }
    // y is shared by three rows and w belongs to one, so the strings are freed once here and the
    // rows are not cleared. innerName owns its string and is cleared instead.
    SysFreeString(y);
    SysFreeString(w);
    VariantClear(&innerName);
}

TEST_F(ArgConv, VariantToItemIndexTable)
{
    CCmdTarget a, b, c;  // embedded-style objects: never released
    COrvObjectList items = { &a, &b, &c };
    COrvObjectList empty;

    struct Case {
        const char* what;
        long number;  // VT_I4 value
        const COrvObjectList* list;
        int position;
    };
    // Client numbers count from one and positions from zero: 3 gives 2 in a list of three, while
    // 4, 0 and -1 fall outside and give -1.
    const Case cases[] = {
        { "first", 1, &items, 0 },
        { "last", 3, &items, 2 },
        { "past the end", 4, &items, -1 },
        { "zero", 0, &items, -1 },
        { "negative", -1, &items, -1 },
        { "one on an empty list", 1, &empty, -1 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        VARIANT v = Var(VT_I4);
        V_I4(&v) = k.number;
        int error = -99;
        // Raising is on, yet a number out of range must not raise: it is only a miss, so the error
        // stays 0.
        EXPECT_EQ(VariantToItemIndex(&control, &v, &error, kXYZ, *k.list, TRUE), k.position);
        EXPECT_EQ(error, 0);
    }

    // Names go through the list of names.
    VARIANT name = Var(VT_BSTR);
    V_BSTR(&name) = SysAllocString(L"z");
    int error = -1;
    // "z" is the third name, index 3, which becomes position 2.
    EXPECT_EQ(VariantToItemIndex(&control, &name, &error, kXYZ, items, FALSE), 2);
    VariantClear(&name);

    // An omitted argument is none and raises nothing.
    VARIANT omitted = Var(VT_ERROR);
    V_ERROR(&omitted) = DISP_E_PARAMNOTFOUND;
    EXPECT_EQ(VariantToItemIndex(&control, &omitted, &error, kXYZ, items, TRUE), -1);
    EXPECT_EQ(error, 0);

    // An unusable type: raised when asked, otherwise not found with error 0.
    VARIANT dbl = Var(VT_R8);
    V_R8(&dbl) = 2.0;
    // The type is refused before any lookup, although 2.0 would be a valid number; 0x2714 is
    // 10004, the module's base plus 4.
    EXPECT_EQ((unsigned long)Raised([&] { VariantToItemIndex(&control, &dbl, &error, kXYZ, items, TRUE); }),
              0x800A2714ul);
    EXPECT_EQ(VariantToItemIndex(&control, &dbl, &error, kXYZ, items, FALSE), -1);
    EXPECT_EQ(error, 0);
}

namespace {

class Dispatchable : public CCmdTarget {
public:
    // Supplies the dispatch IID for the objects whose IDispatch pointers the next test puts into
    // variants.
    const IID* GetDispatchIID() const override { return &IID_IDispatch; }
};

}  // namespace

TEST_F(ArgConv, ObjectsAreFoundByIdentity)
{
    Dispatchable a, b;
    COrvObjectList items = { &a, &b };
    int error = -1;

    // The dispatch interface of b, and b's identity through another pointer.
    VARIANT v = Var(VT_DISPATCH);
    // v is left uncleared throughout: VariantClear would release the pointer in it, and the
    // objects are locals.
    V_DISPATCH(&v) = b.GetIDispatch(false);
    // No names list is passed, as an object argument is matched against the items; b is the second
    // item, so position 1.
    EXPECT_EQ(VariantToItemIndex(&control, &v, &error, nullptr, items, TRUE), 1);
    VARIANT ref = Var(VT_VARIANT | VT_BYREF);
    V_VARIANTREF(&ref) = &v;
    EXPECT_EQ(VariantToItemIndex(&control, &ref, &error, nullptr, items, TRUE), 1);

    Dispatchable stranger;
    // The same variant now holds an object outside the list: a miss with error 0, even with
    // raising on.
    V_DISPATCH(&v) = stranger.GetIDispatch(false);
    EXPECT_EQ(VariantToItemIndex(&control, &v, &error, nullptr, items, TRUE), -1);
    EXPECT_EQ(error, 0);
    V_DISPATCH(&v) = nullptr;
    EXPECT_EQ(VariantToItemIndex(&control, &v, &error, nullptr, items, TRUE), -1);
}

TEST_F(ArgConv, TranslateColor)
{
    COLORREF c = 0;
    // All bits set also has the system-colour bit set, so this value must be let through unchanged
    // before that bit is looked at.
    EXPECT_EQ(OrvTranslateColor((OLE_COLOR)-1, nullptr, &c), S_OK);
    EXPECT_EQ(c, (COLORREF)-1);
    // The top bit marks the low part as a system colour index, so the result follows the user's
    // current settings.
    EXPECT_EQ(OrvTranslateColor(0x80000000 | COLOR_WINDOW, nullptr, &c), S_OK);
    EXPECT_EQ(c, GetSysColor(COLOR_WINDOW));
    // Without the top bit the value is a plain colour: 0x563412 goes in and comes out.
    EXPECT_EQ(OrvTranslateColor(RGB(0x12, 0x34, 0x56), nullptr, &c), S_OK);
    EXPECT_EQ(c, RGB(0x12, 0x34, 0x56));
    EXPECT_NE(OrvTranslateColor(0x80000000 | 0xFFFF, nullptr, &c), S_OK);  // no such system colour
}
