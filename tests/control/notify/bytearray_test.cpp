// Image byte arrays: the two-call protocol against scripted outputs, and
// the chart's own PNG, JPEG and bitmap bytes.
#include <gtest/gtest.h>
#include <windows.h>
#include <oleauto.h>

#include <cstring>
#include <vector>

#include "control/bytearray.h"
#include "capture.h"
#include "orv3d.h"
#include "window.h"

namespace {

// The array's type, lower bound and bytes; false when it is not a
// one-dimensional byte array.
bool ReadBytes(const VARIANT& v, std::vector<unsigned char>* bytes, LONG* lower)
{
    if (V_VT(&v) != (VT_ARRAY | VT_UI1) || !V_ARRAY(&v) || SafeArrayGetDim(V_ARRAY(&v)) != 1)
        return false;
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(V_ARRAY(&v), 1, &lo);
    SafeArrayGetUBound(V_ARRAY(&v), 1, &hi);
    *lower = lo;
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(V_ARRAY(&v), &data)))
        return false;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    bytes->assign(p, p + (hi - lo + 1));
    SafeArrayUnaccessData(V_ARRAY(&v));
    return true;
}

struct Script {
    long size;                 // the first answer
    long written;              // the second
    std::vector<long> sizes;   // the sizes it was given
};

VARIANT RunScript(Script& s)
{
    return OrvImageBytes([&s](void* buffer, long size) -> long {
        s.sizes.push_back(size);
        if (!buffer)
            return s.size;
        std::memset(buffer, 0x5A, (size_t)size);
        return s.written;
    });
}

TEST(ImageBytes, TwoCallsGiveAByteArrayFromZero)
{
    // The size asked for, then what was written (fewer bytes are kept as written).
    const long cases[][2] = {{6, 6}, {10, 4}};
    for (const auto& c : cases) {
        Script s = {c[0], c[1], {}};
        VARIANT v = RunScript(s);
        std::vector<unsigned char> bytes;
        LONG lower = -1;
        ASSERT_TRUE(ReadBytes(v, &bytes, &lower));
        EXPECT_EQ(0, lower);
        EXPECT_EQ(std::vector<unsigned char>((size_t)c[1], 0x5A), bytes);
        EXPECT_EQ(std::vector<long>({0, c[0]}), s.sizes) << "the buffer's size goes to the second call";
        VariantClear(&v);
    }
}

TEST(ImageBytes, FailuresGiveAnEmptyVariant)
{
    const struct {
        const char* name;
        long size, written;
        size_t calls;
    } cases[] = {
        {"no image", 0, 0, 1},
        {"negative size", -5, 10, 1},
        {"nothing written", 10, 0, 2},
        {"more written than the buffer holds", 10, 11, 2},
        {"an error code", 10, -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script s = {c.size, c.written, {}};
        VARIANT v = RunScript(s);
        EXPECT_EQ(VT_EMPTY, V_VT(&v));
        EXPECT_EQ(c.calls, s.sizes.size());
    }
    VARIANT v = OrvImageBytes(nullptr);
    EXPECT_EQ(VT_EMPTY, V_VT(&v));
}

class ChartBytes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, Orv3dInitialize(GetModuleHandleA(nullptr)));
        chart_ = Orv3dCreate();
        ASSERT_NE(nullptr, chart_);
        window_ = CreateWindowExA(0, ORV3D_WINDOW_CLASS, "bytes", WS_POPUP, 0, 0, 160, 120, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, window_);
        ASSERT_EQ(1, Orv3dAttachWindow(chart_, window_));
    }
    void TearDown() override { Orv3dDestroy(chart_); }
    Orv3dGraph* chart_ = nullptr;
    HWND window_ = nullptr;
};

TEST_F(ChartBytes, PngJpegAndBitmapSignaturesAndLengths)
{
    Orv3dGraph* g = chart_;
    const struct {
        const char* name;
        OrvByteOutput out;
        std::vector<unsigned char> signature;
    } kinds[] = {
        {"png", [g](void* b, long n) { return Orv3dSaveImageAsPngBytes(g, b, n, 0); },
         {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}},
        {"jpeg", [g](void* b, long n) { return Orv3dSaveImageAsJpegBytes(g, 75, 0, 0, 0, b, n); }, {0xFF, 0xD8, 0xFF}},
        {"bitmap", [g](void* b, long n) { return Orv3dSaveImageAsDibBytes(g, b, n); }, {'B', 'M'}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        long size = k.out(nullptr, 0);
        ASSERT_GT(size, 0);
        VARIANT v = OrvImageBytes(k.out);
        std::vector<unsigned char> bytes;
        LONG lower = -1;
        ASSERT_TRUE(ReadBytes(v, &bytes, &lower));
        EXPECT_EQ(0, lower);
        EXPECT_EQ((size_t)size, bytes.size());
        ASSERT_GE(bytes.size(), k.signature.size());
        EXPECT_TRUE(std::equal(k.signature.begin(), k.signature.end(), bytes.begin()));
        VariantClear(&v);
    }
}

}  // namespace
