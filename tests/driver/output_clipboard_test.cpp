// The chart on the clipboard: the formats each picture format gives, and
// a refused format, a missing window or a clipboard held elsewhere that
// leave it untouched.  One test case, so that one test program at a time
// uses the desktop's clipboard.
#include <gtest/gtest.h>

#include <cstring>

#include "output.h"
#include "window_fixture.h"

namespace {

class Clipboard : public ChartWindow {
protected:
    void SetUp() override
    {
        ChartWindow::SetUp();
        open();
        give_data();
    }
    // Puts a text of our own on the clipboard.
    void put_marker(const char *text)
    {
        ASSERT_TRUE(OpenClipboard(parent));
        EmptyClipboard();
        HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
        std::memcpy(GlobalLock(g), text, std::strlen(text) + 1);
        GlobalUnlock(g);
        ASSERT_NE(nullptr, SetClipboardData(CF_TEXT, g));
        CloseClipboard();
    }
    std::string marker()
    {
        std::string out;
        if (!OpenClipboard(parent))
            return out;
        HANDLE h = GetClipboardData(CF_TEXT);
        if (h) {
            out = static_cast<const char *>(GlobalLock(h));
            GlobalUnlock(h);
        }
        CloseClipboard();
        return out;
    }
};

TEST_F(Clipboard, FormatsAndRefusals)
{
    // Each format puts its picture on the clipboard.
    struct Case {
        int format;
        UINT clip;
    } cases[] = {
        {ORV3D_FORMAT_BITMAP, CF_DIB},
        {ORV3D_FORMAT_METAFILE, CF_METAFILEPICT},
        {ORV3D_FORMAT_ENHMETAFILE, CF_ENHMETAFILE},
        {ORV3D_FORMAT_STDMETAFILE, CF_METAFILEPICT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        put_marker("before");
        ASSERT_EQ(1, Orv3dCopyToClipboard(chart, c.format));
        EXPECT_TRUE(IsClipboardFormatAvailable(c.clip));
        EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT) && c.clip != CF_TEXT &&
                     !IsClipboardFormatAvailable(CF_OEMTEXT));  // emptied first
        ASSERT_TRUE(OpenClipboard(parent));
        HANDLE h = GetClipboardData(c.clip);
        ASSERT_NE(nullptr, h);
        if (c.clip == CF_DIB) {
            auto *hd = static_cast<const BITMAPINFOHEADER *>(GlobalLock(h));
            EXPECT_EQ(kWidth, hd->biWidth);
            EXPECT_EQ(kHeight, hd->biHeight);
            GlobalUnlock(h);
        } else if (c.clip == CF_METAFILEPICT) {
            auto *pict = static_cast<const METAFILEPICT *>(GlobalLock(h));
            EXPECT_EQ(MM_ANISOTROPIC, pict->mm);
            EXPECT_EQ(0, pict->xExt);
            EXPECT_EQ(0, pict->yExt);
            EXPECT_NE(nullptr, pict->hMF);
            GlobalUnlock(h);
        } else {
            EXPECT_GT(GetEnhMetaFileBits((HENHMETAFILE)h, 0, nullptr), 100u);
        }
        CloseClipboard();
    }

    // An unknown format or no window: untouched.
    put_marker("keep me");
    for (int format : {0, 5, 100, -1})
        EXPECT_EQ(0, Orv3dCopyToClipboard(chart, format));
    EXPECT_EQ("keep me", marker());
    Orv3dGraph *loose = Orv3dCreate();
    EXPECT_EQ(0, Orv3dCopyToClipboard(loose, ORV3D_FORMAT_BITMAP));
    Orv3dDestroy(loose);
    EXPECT_EQ(0, Orv3dCopyToClipboard(nullptr, ORV3D_FORMAT_BITMAP));
    EXPECT_EQ("keep me", marker());

    // A clipboard held open by another window: the copy fails.
    put_marker("held");
    ASSERT_TRUE(OpenClipboard(parent));     // held open by another window
    EXPECT_EQ(0, Orv3dCopyToClipboard(chart, ORV3D_FORMAT_BITMAP));
    CloseClipboard();
    EXPECT_EQ("held", marker());
}

} // namespace
