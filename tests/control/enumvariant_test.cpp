// The variant enumerator: Next, Skip, Reset and Clone over owned and shared items.
#include <gtest/gtest.h>

#include "classlib/module.h"
#include "control/enumvariant.h"

#include <string>

namespace {

/* An enumerator over the texts "a", "b", "c"..., at position 0. */
IEnumVARIANT* MakeEnum(unsigned long count, CEnumVariant** object = nullptr)
{
    VARIANT* items = CEnumVariant::AllocItems(count);
    for (unsigned long i = 0; i < count; ++i) {
        wchar_t text[2] = { (wchar_t)(L'a' + i), 0 };
        V_VT(&items[i]) = VT_BSTR;
        V_BSTR(&items[i]) = SysAllocString(text);
    }
    CEnumVariant* e = new CEnumVariant;
    e->SetItems(items, count, 0);
    if (object)
        *object = e;
    return e->GetEnum();
}

std::wstring Texts(const VARIANT* v, ULONG n)
{
    std::wstring s;
    for (ULONG i = 0; i < n; ++i)
        s += V_VT(&v[i]) == VT_BSTR ? std::wstring(V_BSTR(&v[i])) : L"?";
    return s;
}

void Clear(VARIANT* v, ULONG n)
{
    for (ULONG i = 0; i < n; ++i)
        VariantClear(&v[i]);
}

class EnumVariant : public ::testing::Test {
protected:
    void SetUp() override { startLocks = OrvModuleLockCount(); }
    void TearDown() override { EXPECT_EQ(OrvModuleLockCount(), startLocks) << "the lock count is back to its start"; }
    LONG startLocks = 0;
};

}  // namespace

TEST_F(EnumVariant, NextAndSkipTable)
{
    /* Each step runs on a fresh enumerator of 3 items after skipping `start`. */
    struct Step {
        const char* what;
        ULONG start;
        bool skip;  // Skip(wanted) instead of Next(wanted)
        ULONG wanted;
        HRESULT result;
        ULONG fetched;
        const wchar_t* texts;
        ULONG position;
    };
    const Step steps[] = {
        { "next one", 0, false, 1, S_OK, 1, L"a", 1 },
        { "next all", 0, false, 3, S_OK, 3, L"abc", 3 },
        { "next past the end", 0, false, 5, S_FALSE, 3, L"abc", 3 },
        { "next at the end", 3, false, 1, S_FALSE, 0, L"", 3 },
        { "next of none", 1, false, 0, S_OK, 0, L"", 1 },
        { "next of the most", 1, false, 0xFFFFFFFF, S_FALSE, 2, L"bc", 3 },
        { "skip two", 0, true, 2, S_OK, 0, L"", 2 },
        { "skip to the end", 1, true, 2, S_OK, 0, L"", 3 },
        { "skip ten", 0, true, 10, S_FALSE, 0, L"", 3 },
        { "skip the most", 1, true, 0xFFFFFFFF, S_FALSE, 0, L"", 3 },
        { "skip the most at the end", 3, true, 0xFFFFFFFF, S_FALSE, 0, L"", 3 },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        CEnumVariant* object = nullptr;
        IEnumVARIANT* e = MakeEnum(3, &object);
        ASSERT_EQ(e->Skip(s.start), S_OK);
        VARIANT out[3];
        ULONG fetched = 99;
        if (s.skip) {
            EXPECT_EQ(e->Skip(s.wanted), s.result);
        } else {
            EXPECT_EQ(e->Next(s.wanted, out, &fetched), s.result);
            EXPECT_EQ(fetched, s.fetched);
            EXPECT_EQ(Texts(out, fetched), s.texts);
            Clear(out, fetched);
        }
        EXPECT_EQ(object->Position(), s.position);
        // After any step, the rest of the items are still there to fetch.
        ULONG rest = 0;
        EXPECT_EQ(e->Next(3, out, &rest), S_FALSE);
        EXPECT_EQ(rest, 3 - s.position);
        Clear(out, rest);
        EXPECT_EQ(e->Release(), 0u);
    }
}

TEST_F(EnumVariant, ResetAndTheFetchedCountRules)
{
    CEnumVariant* object = nullptr;
    IEnumVARIANT* e = MakeEnum(3, &object);
    VARIANT out[3];

    // One item may be asked for without a count; more may not, and nothing moves.
    EXPECT_EQ(e->Next(1, out, nullptr), S_OK);
    EXPECT_EQ(Texts(out, 1), L"a");
    Clear(out, 1);
    EXPECT_EQ(e->Next(2, out, nullptr), E_POINTER);
    EXPECT_EQ(object->Position(), 1u);

    EXPECT_EQ(e->Reset(), S_OK);
    EXPECT_EQ(object->Position(), 0u);
    ULONG fetched = 0;
    EXPECT_EQ(e->Next(3, out, &fetched), S_OK);
    EXPECT_EQ(Texts(out, fetched), L"abc");
    Clear(out, fetched);

    // An enumerator of nothing.
    IEnumVARIANT* none = MakeEnum(0);
    fetched = 5;
    EXPECT_EQ(none->Next(1, out, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(none->Skip(1), S_FALSE);
    none->Release();
    e->Release();
}

TEST_F(EnumVariant, AFailedCopyMovesNothingAndFetchesNothing)
{
    CEnumVariant* object = nullptr;
    IEnumVARIANT* e = MakeEnum(3, &object);
    // Make the middle item one that cannot be copied (no such variant type).
    VARIANT* items = CEnumVariant::AllocItems(3);
    V_VT(&items[0]) = VT_I4;
    V_I4(&items[0]) = 1;
    V_VT(&items[1]) = 15;
    V_VT(&items[2]) = VT_I4;
    V_I4(&items[2]) = 3;
    CEnumVariant* bad = new CEnumVariant;
    bad->SetItems(items, 3, 0);

    VARIANT out[3];
    for (VARIANT& v : out) {
        V_VT(&v) = VT_I4;
        V_I4(&v) = 77;
    }
    ULONG fetched = 99;
    EXPECT_EQ(bad->GetEnum()->Next(3, out, &fetched), E_OUTOFMEMORY);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(bad->Position(), 0u);
    EXPECT_EQ(V_VT(&out[0]), VT_EMPTY) << "what was copied is cleared again";

    // Only the first item is fetched before the bad one.
    EXPECT_EQ(bad->GetEnum()->Next(1, out, &fetched), S_OK);
    EXPECT_EQ(V_I4(&out[0]), 1);
    V_VT(&items[1]) = VT_EMPTY;  // let it be cleared normally
    bad->GetEnum()->Release();
    e->Release();
}

TEST_F(EnumVariant, ClonesShareTheItemsAndKeepThemAlive)
{
    CEnumVariant* object = nullptr;
    IEnumVARIANT* e = MakeEnum(4, &object);
    ASSERT_EQ(e->Skip(2), S_OK);
    IEnumVARIANT* clone = nullptr;
    ASSERT_EQ(e->Clone(&clone), S_OK);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(e->Clone(nullptr), E_POINTER);

    // The original goes first; the clone still reads the items from position 2.
    EXPECT_GT(e->Release(), 0u) << "the clone holds the original";
    VARIANT out[4];
    ULONG fetched = 0;
    EXPECT_EQ(clone->Next(4, out, &fetched), S_FALSE);
    EXPECT_EQ(Texts(out, fetched), L"cd");
    Clear(out, fetched);

    // A clone of a clone, and a reset of a clone, see all the items.
    IEnumVARIANT* second = nullptr;
    ASSERT_EQ(clone->Clone(&second), S_OK);
    EXPECT_GT(clone->Release(), 0u) << "the second clone holds the first";
    EXPECT_EQ(second->Reset(), S_OK);
    EXPECT_EQ(second->Next(4, out, &fetched), S_OK);
    EXPECT_EQ(Texts(out, fetched), L"abcd");
    Clear(out, fetched);
    EXPECT_EQ(second->Release(), 0u);
}

namespace {

class Counted : public CCmdTarget {
public:
    const IID* GetDispatchIID() const override { return &IID_IDispatch; }
};

}  // namespace

TEST_F(EnumVariant, ItemsAreReleasedWithTheLastEnumerator)
{
    Counted item;  // lives here; only its count is watched
    VARIANT* items = CEnumVariant::AllocItems(1);
    V_VT(&items[0]) = VT_DISPATCH;
    V_DISPATCH(&items[0]) = item.GetIDispatch(true);
    CEnumVariant* e = new CEnumVariant;
    e->SetItems(items, 1, 0);
    EXPECT_EQ(OrvModuleLockCount(), startLocks + 1) << "an enumerator keeps the module locked";
    EXPECT_EQ(item.RefCount(), 2);

    IEnumVARIANT* clone = nullptr;
    ASSERT_EQ(e->GetEnum()->Clone(&clone), S_OK);
    e->GetEnum()->Release();
    EXPECT_EQ(item.RefCount(), 2) << "still held for the clone";
    VARIANT out;
    ULONG fetched = 0;
    ASSERT_EQ(clone->Next(1, &out, &fetched), S_OK);
    EXPECT_EQ(item.RefCount(), 3);
    VariantClear(&out);
    clone->Release();
    EXPECT_EQ(item.RefCount(), 1);

    // A position beyond the items starts at the end.
    CEnumVariant* late = new CEnumVariant;
    late->SetItems(CEnumVariant::AllocItems(2), 2, 9);
    EXPECT_EQ(late->Position(), 2u);
    late->GetEnum()->Release();
}
