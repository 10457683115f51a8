// image_compare.h -- pictures as 0x00RRGGBB words, PNG files of them, and the
// tolerant comparison of a painted picture with a reviewed baseline.
//
// A pixel differs when one of its channels is off by more than
// kChannelTolerance (antialiased text edges stay below it); a picture
// matches when at most kMaxDifferingPixels pixels differ and the RMS of all
// channel differences is at most kMaxRms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;   // top row first, 0x00RRGGBB
};

bool read_png(const std::string &path, Picture &out, std::string *error = nullptr);
bool write_png(const std::string &path, const Picture &picture);

struct PictureDiff {
    int differing = 0;      // pixels beyond the channel tolerance
    int largest = 0;        // largest channel difference
    double rms = 0.0;       // over every channel of every pixel
    bool same_size = false;
};

const int kChannelTolerance = 48;
const int kMaxDifferingPixels = 16;
const double kMaxRms = 1.5;

PictureDiff compare_pictures(const Picture &actual, const Picture &expected);
bool pictures_match(const PictureDiff &d);
// Red where the pixels differ, the expected picture faded to grey elsewhere.
Picture difference_picture(const Picture &actual, const Picture &expected);

// Compares a painted picture with tests/baseline/NAME.png. A failure writes
// NAME.actual.png and NAME.diff.png into the working folder and says so in
// the returned message. With PLEXA_UPDATE_BASELINES set in the environment the
// picture becomes the baseline instead. Empty message: the picture matches.
std::string check_against_baseline(const Picture &actual, const std::string &name);
