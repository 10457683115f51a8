// What the font tests share: LOGFONTs to set, the engine's font read back,
// and a fake control with COM started.
#ifndef PLEXA_TESTS_FONT_FIXTURE_H
#define PLEXA_TESTS_FONT_FIXTURE_H

#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>

#include "fake_control.h"

inline LOGFONTA Logfont(const char* face, LONG height, LONG weight = FW_NORMAL, BYTE italic = 0, BYTE underline = 0,
                        BYTE strike = 0)
{
    LOGFONTA lf;
    ZeroMemory(&lf, sizeof lf);
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strike;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
    return lf;
}

/* The LOGFONT of the engine's font resource `id`. */
inline LOGFONTA EngineLogfont(Orv3dGraph* chart, WORD id)
{
    HFONT handle = nullptr;
    Orv3dGetValues(chart, (int)id, &handle, 0);
    LOGFONTA lf;
    ZeroMemory(&lf, sizeof lf);
    if (handle)
        GetObjectA(handle, sizeof lf, &lf);
    return lf;
}

inline long ScreenDpi()
{
    HDC dc = GetDC(nullptr);
    long dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi;
}

class FontFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CoInitialize(nullptr);
        control.chart->REPAINT = 1;
    }
    void TearDown() override { CoUninitialize(); }
    FakeControl control;
};

#endif
