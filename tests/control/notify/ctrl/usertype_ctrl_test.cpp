// The control's user type name: what IOleObject::GetUserType answers and the
// caption of the property frame the Properties verb opens when the container
// shows none of its own.
#include "chart_fixture.h"

namespace {

// One test asks the control's IOleObject for its name in three forms and then compares the
// control's own getter. The other swaps the property frame hook for RecordCaption, runs the
// Properties verb on an activated control and reads the caption back from this list. The list
// outlives a single test, so it is cleared before the verb whose captions are counted.
std::vector<std::wstring> g_captions;

HRESULT RecordCaption(HWND, UINT, UINT, LPCOLESTR caption, ULONG, IUnknown**, ULONG, const CLSID*, LCID)
{
    // A std::wstring cannot be built from a null pointer, so a missing caption is stored as
    // visible text that fails the comparison.
    g_captions.push_back(caption ? caption : L"<null>");
    return S_OK;
}

class UserTypeTest : public ChartControlTest {};

TEST_F(UserTypeTest, GetUserTypeAnswersTheControlsOwnName)
{
    IOleObject* ole = Query<IOleObject>(IID_IOleObject);
    ASSERT_NE(nullptr, ole);
    for (DWORD form : {(DWORD)USERCLASSTYPE_FULL, (DWORD)USERCLASSTYPE_SHORT, (DWORD)USERCLASSTYPE_APPNAME}) {
        SCOPED_TRACE(form);
        LPOLESTR name = nullptr;
        ASSERT_EQ(S_OK, ole->GetUserType(form, &name));
        ASSERT_NE(nullptr, name);
        EXPECT_STREQ(L"3D Chart Control", name);
        // GetUserType returns a string from the COM task allocator that the caller owns, so each
        // form's copy is freed in its own pass.
        CoTaskMemFree(name);
    }
    EXPECT_EQ(E_POINTER, ole->GetUserType(USERCLASSTYPE_FULL, nullptr));
    ole->Release();
    EXPECT_EQ(L"3D Chart Control", ctrl->GetUserTypeName());
}

TEST_F(UserTypeTest, ThePropertiesVerbsOwnFrameIsCaptionedWithTheName)
{
    OrvPropertyFrameHook previous = OrvSetPropertyFrameHook(RecordCaption);
    g_captions.clear();
    HWND w = Activate();
    ASSERT_NE(nullptr, w);
    IOleObject* ole = Query<IOleObject>(IID_IOleObject);
    RECT pos = {10, 10, 330, 250};
    EXPECT_EQ(S_OK, ole->DoVerb(OLEIVERB_PROPERTIES, nullptr, &site, 0, site.m_host, &pos));
    ole->Release();
    OrvSetPropertyFrameHook(previous);
    ASSERT_EQ(1u, g_captions.size());
    EXPECT_EQ(L"3D Chart Control", g_captions[0]);
}

}  // namespace
