// image_compare.cpp -- PNG reading and writing through libpng's simplified
// interface, and the tolerant picture comparison.
#include "image_compare.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Decides whether a painted picture still looks like its stored baseline. check_against_baseline
// ties the rest together: it loads the baseline, has compare_pictures measure and pictures_match
// judge, and on a mismatch writes pictures for a person to look at. In update mode it stores the
// picture and compares nothing. The PNG side works on packed R, G, B bytes, the comparison on one
// word per pixel, so reading and writing each convert between the two.
bool read_png(const std::string &path, Picture &out, std::string *error)
{
    png_image image;
    // libpng needs the structure zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        if (error)
            *error = image.message;
        return false;
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: 480 x 360 needs 518400 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        if (error)
            *error = image.message;
        png_image_free(&image);
        return false;
    }
    // The caller's picture is touched only from here on, so a failed read leaves it as it was.
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (size_t i = 0; i < out.pixels.size(); i++)
        out.pixels[i] = (uint32_t)rgb[3 * i] << 16 | (uint32_t)rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
    return true;
}

bool write_png(const std::string &path, const Picture &picture)
{
    // The buffer is sized from pixels but libpng reads width x height from it, so the two must
    // agree.
    std::vector<unsigned char> rgb(picture.pixels.size() * 3);
    for (size_t i = 0; i < picture.pixels.size(); i++) {
        rgb[3 * i] = (unsigned char)(picture.pixels[i] >> 16);
        rgb[3 * i + 1] = (unsigned char)(picture.pixels[i] >> 8);
        rgb[3 * i + 2] = (unsigned char)picture.pixels[i];
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

static int channel(uint32_t p, int shift)
{
    return (int)((p >> shift) & 0xFF);
}

PictureDiff compare_pictures(const Picture &actual, const Picture &expected)
{
    PictureDiff d;
    // The pixel counts are checked as well because the loop indexes both vectors with one index.
    d.same_size = actual.width == expected.width && actual.height == expected.height
                  && actual.pixels.size() == expected.pixels.size();
    if (!d.same_size)
        return d;
    double sum = 0.0;
    for (size_t i = 0; i < actual.pixels.size(); i++) {
        int worst = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            int delta = std::abs(channel(actual.pixels[i], shift) - channel(expected.pixels[i], shift));
            // Small differences count here too: every channel off by 2 gives an RMS of 2.0, which
            // fails although no pixel exceeds the tolerance.
            sum += (double)delta * delta;
            if (delta > worst)
                worst = delta;
        }
        // A pixel counts once however many channels are off; a difference of 48 passes, 49 counts.
        if (worst > kChannelTolerance)
            d.differing++;
        if (worst > d.largest)
            d.largest = worst;
    }
    // Without this test two empty pictures would give 0 / 0, a NaN that fails the RMS limit.
    if (!actual.pixels.empty())
        d.rms = std::sqrt(sum / (3.0 * actual.pixels.size()));
    return d;
}

bool pictures_match(const PictureDiff &d)
{
    return d.same_size && d.differing <= kMaxDifferingPixels && d.rms <= kMaxRms;
}

Picture difference_picture(const Picture &actual, const Picture &expected)
{
    // The copy brings the expected width and height; the loop stops at the shorter pixel vector.
    Picture out = expected;
    for (size_t i = 0; i < out.pixels.size() && i < actual.pixels.size(); i++) {
        uint32_t a = actual.pixels[i], e = expected.pixels[i];
        int worst = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            int delta = std::abs(channel(a, shift) - channel(e, shift));
            if (delta > worst)
                worst = delta;
        }
        if (worst > kChannelTolerance) {
            out.pixels[i] = 0xFF0000;
        } else {
            // The weights add up to 10, so the division by 40 leaves 0 to 63: black becomes 192
            // and white 255, pale enough for the red to stand out.
            int grey = 192 + (channel(e, 16) * 3 + channel(e, 8) * 6 + channel(e, 0)) / 40;
            out.pixels[i] = (uint32_t)grey * 0x010101u;
        }
    }
    return out;
}

std::string check_against_baseline(const Picture &actual, const std::string &name)
{
    const std::string baseline = std::string(PLEXA_SOURCE_DIR) + "/tests/baseline/" + name + ".png";
    const char *update = std::getenv("PLEXA_UPDATE_BASELINES");
    // A variable set to an empty string counts as not set.
    if (update && *update) {
        if (!write_png(baseline, actual))
            return "cannot write the baseline " + baseline;
        std::printf("baseline written: %s\n", baseline.c_str());
        return "";
    }
    Picture expected;
    std::string error;
    // A missing or unreadable baseline is a failure, so a new case cannot pass before a baseline
    // exists.
    if (!read_png(baseline, expected, &error))
        return "no baseline " + baseline + " (" + error + "): make it with scripts/update-baselines.sh and look at it";
    PictureDiff d = compare_pictures(actual, expected);
    if (pictures_match(d))
        return "";
    // Written before the size check, so both kinds of mismatch leave the painted picture behind.
    // The difference picture needs equal sizes, since it pairs pixels by index.
    write_png(name + ".actual.png", actual);
    char text[256];
    if (!d.same_size) {
        std::snprintf(text, sizeof text, "%s: %d x %d painted, the baseline is %d x %d; wrote %s.actual.png",
                      name.c_str(), actual.width, actual.height, expected.width, expected.height,
                      name.c_str());
        return text;
    }
    write_png(name + ".diff.png", difference_picture(actual, expected));
    std::snprintf(text, sizeof text,
                  "%s differs from its baseline: %d pixels beyond %d (at most %d), RMS %.3f (at most %.2f), "
                  "largest channel difference %d; wrote %s.actual.png and %s.diff.png",
                  name.c_str(), d.differing, kChannelTolerance, kMaxDifferingPixels, d.rms, kMaxRms, d.largest,
                  name.c_str(), name.c_str());
    return text;
}
