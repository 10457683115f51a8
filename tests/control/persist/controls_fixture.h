/* Controls made in the test program, with every message box the control
 * shows recorded instead of shown; NewControl's controls are released at
 * the end of the test. */
#ifndef ORV_TEST_CONTROLS_FIXTURE_H
#define ORV_TEST_CONTROLS_FIXTURE_H

#include "ctrl_fixture.h"
#include "memory_bag.h"

/* The texts of the message boxes shown since the test began. */
inline std::vector<std::wstring>& RecordedBoxes()
{
    static std::vector<std::wstring> boxes;
    return boxes;
}

inline int RecordBox(HWND, const wchar_t* text, const wchar_t*, UINT)
{
    RecordedBoxes().push_back(text ? text : L"");
    return IDOK;
}

class ControlsTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        RecordedBoxes().clear();
        oldHook = OrvSetMessageBoxHook(&RecordBox);
    }
    void TearDown() override
    {
        OrvSetMessageBoxHook(oldHook);
        for (COrv3dCtrl* c : others)
            c->ExternalRelease();
        ControlTest::TearDown();
    }
    COrv3dCtrl* NewControl()
    {
        COrv3dCtrl* c = new COrv3dCtrl;
        others.push_back(c);
        return c;
    }

    /* The control's state into and out of a property bag. */
    static HRESULT SaveBag(COrv3dCtrl* c, MemoryBag& bag)
    {
        return WithBag(c, [&](IPersistPropertyBag* pb) { return pb->Save(&bag, TRUE, TRUE); });
    }
    static HRESULT LoadBag(COrv3dCtrl* c, MemoryBag& bag)
    {
        return WithBag(c, [&](IPersistPropertyBag* pb) { return pb->Load(&bag, nullptr); });
    }

    OrvMessageBoxHook oldHook = nullptr;
    std::vector<COrv3dCtrl*> others;

private:
    template <class Call>
    static HRESULT WithBag(COrv3dCtrl* c, Call&& call)
    {
        IPersistPropertyBag* pb = nullptr;
        if (c->ExternalQueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&pb)) != S_OK)
            return E_NOINTERFACE;
        HRESULT hr = call(pb);
        pb->Release();
        return hr;
    }
};

#endif
