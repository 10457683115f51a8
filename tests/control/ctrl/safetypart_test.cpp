// IObjectSafety: both options supported, each turned on only when the mask
// and the options agree, never turned off, kept per object; interfaces the
// object lacks are refused.
#include <gtest/gtest.h>
#include <windows.h>
#include <objsafe.h>

#include "control/safetypart.h"

namespace {

class CSafeThing : public CCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    OrvSafetyFlags m_flags;
    COrvObjectSafetyPart m_xSafety{ this, &m_flags };
};

ORV_BEGIN_INTERFACE_MAP(CSafeThing, CCmdTarget)
    ORV_INTERFACE_PART(IID_IObjectSafety, m_xSafety)
ORV_END_INTERFACE_MAP()

struct SetCase {
    DWORD mask, options;
    HRESULT result;
    DWORD enabledAfter;
};

TEST(ObjectSafety, SetTableFromANewObject)
{
    const SetCase cases[] = {
        { 3, 3, S_OK, 1 },       // only the caller option
        { 1, 1, S_OK, 1 },
        { 2, 2, S_OK, 2 },
        { 3, 2, S_OK, 2 },
        { 2, 3, S_OK, 2 },
        { 1, 0, E_FAIL, 0 },     // turning off is refused
        { 3, 0, E_FAIL, 0 },
        { 0, 3, E_FAIL, 0 },
        { 4, 4, E_FAIL, 0 },     // no such option
        { 1, 2, E_FAIL, 0 },
    };
    for (const SetCase& c : cases) {
        CSafeThing t;
        IObjectSafety* s = &t.m_xSafety;
        EXPECT_EQ(s->SetInterfaceSafetyOptions(IID_IObjectSafety, c.mask, c.options), c.result)
            << c.mask << "," << c.options;
        DWORD supported = 0, enabled = 99;
        ASSERT_EQ(s->GetInterfaceSafetyOptions(IID_IUnknown, &supported, &enabled), S_OK);
        EXPECT_EQ(supported, 3u);
        EXPECT_EQ(enabled, c.enabledAfter) << c.mask << "," << c.options;
    }
}

TEST(ObjectSafety, OptionsAccumulateAndNeverClear)
{
    CSafeThing t;
    IObjectSafety* s = &t.m_xSafety;
    EXPECT_EQ(s->SetInterfaceSafetyOptions(IID_IUnknown, 1, 1), S_OK);
    EXPECT_EQ(s->SetInterfaceSafetyOptions(IID_IUnknown, 2, 2), S_OK);
    EXPECT_EQ(s->SetInterfaceSafetyOptions(IID_IUnknown, 3, 0), E_FAIL);
    DWORD supported = 0, enabled = 0;
    ASSERT_EQ(s->GetInterfaceSafetyOptions(IID_IUnknown, &supported, &enabled), S_OK);
    EXPECT_EQ(enabled, 3u);
    EXPECT_TRUE(t.m_flags.Any());
}

TEST(ObjectSafety, FlagsBelongToEachObject)
{
    CSafeThing a, b;
    EXPECT_EQ(a.m_xSafety.SetInterfaceSafetyOptions(IID_IUnknown, 1, 1), S_OK);
    EXPECT_TRUE(a.m_flags.untrustedCallers);
    EXPECT_FALSE(b.m_flags.Any());
}

TEST(ObjectSafety, InterfacesTheObjectLacksAreRefused)
{
    CSafeThing t;
    IObjectSafety* s = &t.m_xSafety;
    DWORD supported = 7, enabled = 7;
    EXPECT_EQ(s->GetInterfaceSafetyOptions(IID_IPersistStream, &supported, &enabled), E_NOINTERFACE);
    EXPECT_EQ(supported, 0u);
    EXPECT_EQ(enabled, 0u);
    EXPECT_EQ(s->SetInterfaceSafetyOptions(IID_IPersistStream, 1, 1), E_NOINTERFACE);
    EXPECT_FALSE(t.m_flags.Any());
    EXPECT_EQ(s->GetInterfaceSafetyOptions(IID_IUnknown, nullptr, &enabled), E_POINTER);
}

}  // namespace
