/* Controls made in the test program, with every message box the control
 * shows recorded instead of shown; NewControl's controls are released at
 * the end of the test. */
#ifndef ORV_TEST_CONTROLS_FIXTURE_H
#define ORV_TEST_CONTROLS_FIXTURE_H

#include "ctrl_fixture.h"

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

    OrvMessageBoxHook oldHook = nullptr;
    std::vector<COrv3dCtrl*> others;
};

#endif
