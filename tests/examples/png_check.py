#!/usr/bin/env python3
"""Checks a PNG file written by a sample script: its size and pixels.

    png_check.py FILE WIDTH HEIGHT [X,Y=RRGGBB | X,Y!=RRGGBB | drawn>=N | coloured>=N] ...
    png_check.py --jpeg FILE WIDTH HEIGHT

"drawn>=N" asks for at least N pixels that are not white, "coloured>=N" for
at least N pixels that are not grey (filled zones, coloured bars and
symbols; the mesh, axes and text are black or grey).  With --jpeg only the
size of a baseline or progressive JPEG file is checked.

Reads the file with zlib alone (8-bit RGB or RGBA, palette, grey; every row
filter), prints what it found and exits 1 when a check fails."""
import struct
import sys
import zlib


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, palette = 8, b"", None
    width = height = depth = ctype = interlace = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if depth != 8 or interlace != 0:
        raise ValueError("only 8-bit, non-interlaced pictures are read (depth %s)" % depth)
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        f = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                line[i] = (line[i] + paeth(a, b, c)) & 255
        rows.append(line)
        prev = line

    def pixel(x, y):
        p = rows[y][x * channels:(x + 1) * channels]
        if ctype == 3:
            return palette[p[0]]
        if ctype in (0, 4):
            return (p[0], p[0], p[0])
        return tuple(p[:3])

    return width, height, pixel


def jpeg_size(path):
    data = open(path, "rb").read()
    if data[:2] != b"\xff\xd8":
        raise ValueError("not a JPEG file")
    pos = 2
    while pos + 4 <= len(data):
        if data[pos] != 0xFF:
            raise ValueError("no marker at %d" % pos)
        marker = data[pos + 1]
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack(">HH", data[pos + 5:pos + 9])
            return width, height
        pos += 2 + length
    raise ValueError("no frame header")


def check_jpeg(argv):
    path, want_w, want_h = argv[0], int(argv[1]), int(argv[2])
    try:
        width, height = jpeg_size(path)
    except (OSError, ValueError, struct.error) as e:
        print("FAIL: %s: %s" % (path, e))
        return 1
    print("%s: %d x %d" % (path, width, height))
    if (width, height) != (want_w, want_h):
        print("FAIL: size %d x %d, expected %d x %d" % (width, height, want_w, want_h))
        return 1
    print("png check: passed")
    return 0


def main(argv):
    if len(argv) > 1 and argv[1] == "--jpeg":
        return check_jpeg(argv[2:]) if len(argv) == 5 else 2
    if len(argv) < 4:
        print(__doc__)
        return 2
    path, want_w, want_h = argv[1], int(argv[2]), int(argv[3])
    try:
        width, height, pixel = read_png(path)
    except (OSError, ValueError, zlib.error, KeyError) as e:
        print("FAIL: %s: %s" % (path, e))
        return 1
    ok = True
    print("%s: %d x %d" % (path, width, height))
    if (width, height) != (want_w, want_h):
        print("FAIL: size %d x %d, expected %d x %d" % (width, height, want_w, want_h))
        ok = False
    for spec in argv[4:]:
        if spec.startswith("drawn>="):
            want_drawn = int(spec[len("drawn>="):])
            drawn = sum(1 for y in range(height) for x in range(width) if pixel(x, y) != (255, 255, 255))
            good = drawn >= want_drawn
            print("%s: %d pixels drawn (at least %d)" % ("ok" if good else "FAIL", drawn, want_drawn))
            ok = ok and good
            continue
        if spec.startswith("coloured>="):
            want_coloured = int(spec[len("coloured>="):])
            coloured = sum(1 for y in range(height) for x in range(width)
                           if max(pixel(x, y)) - min(pixel(x, y)) > 24)
            good = coloured >= want_coloured
            print("%s: %d pixels coloured (at least %d)" % ("ok" if good else "FAIL", coloured, want_coloured))
            ok = ok and good
            continue
        negate = "!=" in spec
        where, colour = spec.split("!=" if negate else "=")
        x, y = (int(v) for v in where.split(","))
        want = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
        if not (0 <= x < width and 0 <= y < height):
            print("FAIL: pixel %d,%d is outside the picture" % (x, y))
            ok = False
            continue
        got = pixel(x, y)
        good = (got != want) if negate else (got == want)
        print("%s: pixel %d,%d is %02X%02X%02X (%s %s)" %
              ("ok" if good else "FAIL", x, y, got[0], got[1], got[2], "not" if negate else "is", colour))
        ok = ok and good
    if ok:
        print("png check: passed")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
