// The control error table raised with and without a control, and the error base.
#include <gtest/gtest.h>

#include "classlib/olecontrol.h"
#include "control/errors.h"

#include <string>

namespace {

// Raises the codes of the control error table, with and without a control, and compares the caught
// exception with a hand-kept copy of the table. With a control, the status is 0x800A0000 plus the
// base plus the code, and Code() is 0. Without one, Code() itself is the base plus the code. The
// base is shared by the whole program, so the tests run in a fixture that puts the default back
// after each of them. The later tests move the base, try its limits and raise codes outside the
// table.
struct Row {
    int code;
    UINT stringId;
    const wchar_t* text;
};

// The string ids don't follow the codes (3 has 110, 4 has 104), so they are listed instead of
// computed.
const Row kTable[ORV_ERROR_COUNT] = {
    { 0, 101, L"Invalid index is used." },
    { 1, 102, L"Property is readonly." },
    { 2, 103, L"Value is not within allowable range." },
    { 3, 110, L"Enumerated value not within range." },
    { 4, 104, L"Argument is invalid." },
    { 5, 105, L"Property does not exist." },
    { 6, 106, L"Duplicate entry found." },
    { 7, 108, L"No item found." },
    { 8, 109, L"Failed to create object" },
    { 9, 111, L"Object type mismatch." },
    { 10, 191, L"Bound data item cannot be set" },
    { 11, 192, L"Incorrect array dimensions" },
    { 12, 193, L"The object has been disconnected from its parent." },
    { 13, 206, L"Format is not valid." },
    { 14, 207, L"Wrong version of WYST3Dxx.DLL is loaded." },
    { 15, 209, L"Series index must have value of 1 for Array layout" },
};

/* Raises and returns what was thrown. */
COrvDispatchException Raise(COleControl* control, int code)
{
    try {
        OrvThrowError(control, code);
    } catch (const COrvDispatchException& e) {
        return e;
    }
    // ADD_FAILURE doesn't leave the function, so a dummy exception still has to be returned.
    ADD_FAILURE() << "nothing raised for code " << code;
    return COrvDispatchException(0, S_OK, L"", 0);
}

class ErrorBase : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so a moved base can't reach the next test.
    void TearDown() override { OrvSetErrorBase(ORV_ERROR_BASE_DEFAULT); }
    COleControl control;
};

}  // namespace

TEST_F(ErrorBase, EveryCodeThroughAControlCarriesItsStatusTextAndHelpContext)
{
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.code);
        COrvDispatchException e = Raise(&control, row.code);
        EXPECT_EQ(e.Code(), 0);
        // 0x2710 is 10000, the default base; code 3 gives 0x800A2713.
        EXPECT_EQ((unsigned long)e.Status(), 0x800A2710ul + row.code);
        EXPECT_EQ(e.Description(), row.text);
        EXPECT_EQ(e.HelpContext(), row.stringId);
    }
}

TEST_F(ErrorBase, EveryCodeWithoutAControlCarriesItsCode)
{
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.code);
        COrvDispatchException e = Raise(nullptr, row.code);
        EXPECT_EQ(e.Code(), 10000 + row.code);
        EXPECT_EQ(e.Description(), row.text);
        EXPECT_EQ(e.HelpContext(), row.stringId);
    }
}

TEST_F(ErrorBase, AMovedBaseMovesEveryStatus)
{
    ASSERT_TRUE(OrvSetErrorBase(20000));
    EXPECT_EQ(OrvGetErrorBase(), 20000);
    // 20000 is 0x4E20, and code 3 makes it 0x4E23.
    EXPECT_EQ((unsigned long)Raise(&control, 3).Status(), 0x800A4E23ul);
    EXPECT_EQ(Raise(nullptr, 3).Code(), 20003);
    ASSERT_TRUE(OrvSetErrorBase(0));
    EXPECT_EQ((unsigned long)Raise(&control, 5).Status(), 0x800A0005ul);
}

TEST_F(ErrorBase, BasesThatWouldSpillIntoTheFacilityAreRefused)
{
    // The highest code is 15, and base plus code must fit in the low 16 bits. 0xFFFF - 15 just
    // reaches 0xFFFF; 0xFFFF - 14 would give 0x10000 and carry into the facility.
    const struct {
        long base;
        bool accepted;
    } cases[] = {
        { 0, true }, { 10000, true }, { 0xFFFF - 15, true },
        { 0xFFFF - 14, false }, { 0xFFFF, false }, { 0x10000, false }, { -1, false }, { -10000, false },
        { 0x7FFFFFFF, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        // A known base before each case shows that a refused call leaves the old one in place.
        ASSERT_TRUE(OrvSetErrorBase(12345));
        EXPECT_EQ(OrvSetErrorBase(c.base) != FALSE, c.accepted);
        EXPECT_EQ(OrvGetErrorBase(), c.accepted ? c.base : 12345);
        // Whatever the base, the status stays in the control facility.
        for (int code = 0; code < ORV_ERROR_COUNT; ++code)
            EXPECT_EQ((unsigned long)OrvErrorStatus(code) & 0xFFFF0000ul, 0x800A0000ul);
    }
}

TEST_F(ErrorBase, ACodeOutsideTheTableIsAnInternalError)
{
    // -1 and 16 lie just outside the valid 0 to 15.
    for (int code : { -1, 16, 1000 }) {
        SCOPED_TRACE(code);
        EXPECT_EQ(OrvErrorTableEntry(code), nullptr);
        try {
            OrvThrowError(&control, code);
            ADD_FAILURE() << "nothing raised";
        } catch (const COrvDispatchException&) {
            ADD_FAILURE() << "raised as a control error";
        } catch (const COrvException& e) {
            EXPECT_EQ(e.Status(), E_UNEXPECTED);
        }
    }
}
