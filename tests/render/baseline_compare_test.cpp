// The tolerant picture comparison behind the gallery baselines: what it
// lets pass (antialiasing noise) and what it catches (a short line, a
// colour shift, another size), and the pictures a failure leaves behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "image_compare.h"

namespace {

// Builds a picture of one colour; the count is widened to size_t before the multiplication, so it
// is not computed in int.
Picture plain(int w, int h, uint32_t colour)
{
    Picture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(static_cast<size_t>(w) * h, colour);
    return p;
}

}  // namespace

TEST(BaselineCompare, ToleranceCases)
{
    const Picture white = plain(480, 360, 0xFFFFFF);
    struct Case {
        const char *name;
        // A plain function pointer is enough because none of the lambdas captures anything; each
        // one edits the copy it is handed.
        void (*change)(Picture &);
        int differing;
        bool match;
    } cases[] = {
        {"identical", [](Picture &) {}, 0, true},
        {"200 edge pixels off by 30", [](Picture &p) {
             // The step of 97 scatters the changes: the last index is 199 * 97 = 19303, well
             // inside the 172800 pixels. Each is off by 0xFF - 0xE1 = 30 and must not count as
             // differing.
             for (int i = 0; i < 200; i++) p.pixels[i * 97] = 0xE1E1E1;
         }, 0, true},
        {"16 pixels of a grey line", [](Picture &p) {
             for (int x = 0; x < 16; x++) p.pixels[100 * 480 + x] = 0x909090;
         }, 16, true},
        {"17 pixels of a grey line: too many", [](Picture &p) {
             for (int x = 0; x < 17; x++) p.pixels[100 * 480 + x] = 0x909090;
         }, 17, false},
        {"16 pixels of a black line: too far off", [](Picture &p) {
             // The same 16 pixels pass in grey, so the count alone cannot decide the match; the
             // size of the error matters too.
             for (int x = 0; x < 16; x++) p.pixels[100 * 480 + x] = 0;
         }, 16, false},
        {"one channel of a line", [](Picture &p) {
             // Only green changes here, which is enough for a pixel to count, and it counts once.
             for (int x = 0; x < 40; x++) p.pixels[200 * 480 + x] = 0xFF00FF;
         }, 40, false},
        {"everything 10 darker", [](Picture &p) {
             // A shift of 0xFF - 0xF5 = 10 leaves the count at 0, yet the match must still fail.
             for (uint32_t &v : p.pixels) v = 0xF5F5F5;
         }, 0, false},
    };
    for (const Case &c : cases) {
        // A fresh copy for each case, so that changes do not add up from one case to the next.
        Picture actual = white;
        c.change(actual);
        PictureDiff d = compare_pictures(actual, white);
        EXPECT_TRUE(d.same_size) << c.name;
        EXPECT_EQ(c.differing, d.differing) << c.name;
        EXPECT_EQ(c.match, pictures_match(d)) << c.name << ": rms " << d.rms;
    }
    // One row short: unequal sizes must be reported and can never match.
    PictureDiff d = compare_pictures(plain(480, 359, 0xFFFFFF), white);
    EXPECT_FALSE(d.same_size);
    EXPECT_FALSE(pictures_match(d));
}

TEST(BaselineCompare, DifferencePictureMarksOnlyTheChangedPixels)
{
    Picture expected = plain(4, 2, 0x000000), actual = expected;
    // With a width of 4, index 5 is x 1, y 1.
    actual.pixels[5] = 0xFFFFFF;
    actual.pixels[6] = 0x202020;   // within the tolerance
    Picture diff = difference_picture(actual, expected);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(i == 5 ? 0xFF0000u : 0xC0C0C0u, diff.pixels[i]) << i;
}

TEST(BaselineCompare, PngRoundTripKeepsEveryPixel)
{
    // A row of 7 pixels and three unequal channel bytes would expose mistakes in row length or a
    // one-sided swap of channels.
    Picture p = plain(7, 3, 0x123456);
    p.pixels[4] = 0xFEDCBA;
    ASSERT_TRUE(write_png("baseline_roundtrip.png", p));
    Picture q;
    ASSERT_TRUE(read_png("baseline_roundtrip.png", q));
    EXPECT_EQ(p.width, q.width);
    EXPECT_EQ(p.height, q.height);
    EXPECT_EQ(p.pixels, q.pixels);
    std::string error;
    EXPECT_FALSE(read_png("no_such_picture.png", q, &error));
    EXPECT_FALSE(error.empty());
}

TEST(BaselineCompare, AFailureWritesTheActualAndTheDifferencePictures)
{
    // Must come before the first check_against_baseline call, since the later calls pass a
    // deliberately altered picture under a real baseline's name.
    if (std::getenv("PLEXA_UPDATE_BASELINES"))
        GTEST_SKIP() << "would overwrite a baseline";
    Picture baseline;
    ASSERT_TRUE(read_png(std::string(PLEXA_SOURCE_DIR) + "/tests/baseline/gal_surf_hill_mesh.png", baseline));
    // An empty string means a match; otherwise the string is the failure message.
    EXPECT_EQ("", check_against_baseline(baseline, "gal_surf_hill_mesh"));

    Picture changed = baseline;
    for (int y = 100; y < 110; y++)
        for (int x = 200; x < 210; x++)
            changed.pixels[y * changed.width + x] = 0xFF00FF;
    // Files left by an earlier run would let the reads below succeed even if this run wrote
    // nothing.
    std::remove("gal_surf_hill_mesh.actual.png");
    std::remove("gal_surf_hill_mesh.diff.png");
    std::string failure = check_against_baseline(changed, "gal_surf_hill_mesh");
    EXPECT_NE(std::string::npos, failure.find("gal_surf_hill_mesh.diff.png")) << failure;
    Picture actual, diff;
    ASSERT_TRUE(read_png("gal_surf_hill_mesh.actual.png", actual));
    EXPECT_EQ(changed.pixels, actual.pixels);
    ASSERT_TRUE(read_png("gal_surf_hill_mesh.diff.png", diff));
    // The point (205, 105) lies inside the altered block, x 200..209 and y 100..109.
    EXPECT_EQ(0xFF0000u, diff.pixels[105 * diff.width + 205]);

    // An absent baseline must fail with a message that names the update script, not pass silently.
    std::string missing = check_against_baseline(changed, "no_such_baseline");
    EXPECT_NE(std::string::npos, missing.find("scripts/update-baselines.sh")) << missing;
}
