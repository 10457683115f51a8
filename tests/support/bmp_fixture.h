// bmp_fixture.h -- a 4 x 4 bitmap file of one colour, 24 bits per pixel,
// its two headers written byte by byte: the picture the image tests hand
// the chart.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace bmp_fixture {

const int kSide = 4;

inline void put16(std::vector<unsigned char>& out, unsigned v)
{
    out.push_back((unsigned char)(v & 0xFF));
    out.push_back((unsigned char)((v >> 8) & 0xFF));
}

inline void put32(std::vector<unsigned char>& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The file's bytes for a picture of colour 0x00RRGGBB.
inline std::vector<unsigned char> bytes(uint32_t rgb)
{
    const uint32_t stride = 12;  // 4 pixels x 3 bytes, already a multiple of 4
    const uint32_t image = stride * kSide;
    std::vector<unsigned char> out;
    // file header: "BM", file size, two reserved words, offset of the pixels
    out.push_back('B');
    out.push_back('M');
    put32(out, 14 + 40 + image);
    put16(out, 0);
    put16(out, 0);
    put32(out, 14 + 40);
    // information header
    put32(out, 40);       // its size
    put32(out, kSide);    // width
    put32(out, kSide);    // height (bottom-up)
    put16(out, 1);        // planes
    put16(out, 24);       // bits per pixel
    put32(out, 0);        // no compression
    put32(out, image);    // image size
    put32(out, 2835);     // 72 dots per inch, both ways
    put32(out, 2835);
    put32(out, 0);        // colours used
    put32(out, 0);        // colours important
    for (int i = 0; i < kSide * kSide; i++) {
        out.push_back((unsigned char)(rgb & 0xFF));          // blue
        out.push_back((unsigned char)((rgb >> 8) & 0xFF));   // green
        out.push_back((unsigned char)((rgb >> 16) & 0xFF));  // red
    }
    return out;
}

// Writes the picture to path; true when every byte was written.
inline bool write(const std::string& path, uint32_t rgb)
{
    std::vector<unsigned char> b = bytes(rgb);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace bmp_fixture
