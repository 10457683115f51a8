/* The embedded form of a loaded picture: the engine's loaded-image record
 * saved field by field with its three blocks (the bitmap information, the
 * palette entries and the image bytes), so a chart shows its picture where
 * the file is absent.
 *
 *     "IsImageData"                                   BOOL, FALSE: nothing more
 *     "nType" "nColours" "nImageWidthInPixels"
 *     "nImageWidthInBytes" "nImageDepth"              the record's words 0 to 4, low 16 bits
 *     "lImageWidth" "lDibInfo" "lPalEntries"
 *     "lImageSize"                                    words 5, 6, 9 and 12
 *     "DibInfo" "PaletteEntries" "ImageData"          the blocks, each only when its size is above 0
 *
 * A saved state is outside input.  A picture is taken from it only when
 * every block is exactly as long as its size field says, every size lies
 * within 64 MiB, and for a bitmap the header is a 40-byte information
 * header with at most 256 colours inside its block and an image block that
 * holds every row the header describes; the 16-bit words are read back
 * zero-extended and are never used for a size.  Anything else gives no
 * picture; no block is read past its end. */
#ifndef ORV_OBJECTS_IMAGESTATE_H
#define ORV_OBJECTS_IMAGESTATE_H

#include <windows.h>

#include <vector>

#include "textitem.h"

class CPropExchange;

/* The largest block the embedded form carries. */
const long kOrvEmbeddedBlockLimit = 64L * 1024 * 1024;

/* A picture read from a saved state: the record points into the blocks. */
struct OrvEmbeddedImage {
    Orv3dLoadedImage record{};
    std::vector<BYTE> dibInfo;
    std::vector<BYTE> palette;
    std::vector<BYTE> data;
};

/* Saves the embedded form of `image` (none: "IsImageData" FALSE).  When a
 * block cannot be made, "IsImageData" FALSE is saved and nothing else. */
void OrvSaveEmbeddedImage(CPropExchange* px, const Orv3dLoadedImage* image);

/* Reads the embedded form: true when a picture was stored and it is sound
 * enough to install (out.record then points into out's blocks). */
bool OrvLoadEmbeddedImage(CPropExchange* px, OrvEmbeddedImage& out);

#endif
