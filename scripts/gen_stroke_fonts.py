#!/usr/bin/env python3
"""Builds the stroke font table (a C source) from the Hershey .jhf font files.

Usage: gen_stroke_fonts.py FONT_DIR OUTPUT.c

Each of the 17 stroke fonts takes the glyphs of one Hershey family file for the
character codes 32 to 126; code 127 is a solid block of vertical strokes (a
small circle in the three small fonts).  The "Complex Small" families are not
among the files: each is derived from its complex family, scaled into the
small cell (top -14, bottom 14, space -6 and 6) and rounded to whole units.

Encoding of the table: every bound and coordinate is one character, its value
plus 82 (the letter R is 0); a stroke string is a sequence of x, y character
pairs, and a single space lifts the pen.
"""
import math
import os
import sys

# (name, top, bottom, family file, scale into the small cell)
FONTS = [
    ("Cyrillic Complex", -18, 18, "cyrilc_1.jhf", False),
    ("Gothic English", -18, 18, "gothgbt.jhf", False),
    ("Gothic German", -18, 18, "gothgrt.jhf", False),
    ("Gothic Italian", -18, 18, "gothitt.jhf", False),
    ("Greek Complex", -18, 18, "greekc.jhf", False),
    ("Greek Complex Small", -14, 14, "greekc.jhf", True),
    ("Greek Simplex", -18, 18, "greeks.jhf", False),
    ("Italic Complex", -18, 18, "timesi.jhf", False),
    ("Italic Complex Small", -14, 14, "timesi.jhf", True),
    ("Italic Triplex", -18, 18, "timesib.jhf", False),
    ("Roman Complex", -18, 18, "timesr.jhf", False),
    ("Roman Complex Small", -14, 14, "timesr.jhf", True),
    ("Roman Duplex", -18, 18, "rowmand.jhf", False),
    ("Roman Simplex", -18, 18, "rowmans.jhf", False),
    ("Roman Triplex", -18, 18, "rowmant.jhf", False),
    ("Script Complex", -18, 23, "scriptc.jhf", False),
    ("Script Simplex", -18, 23, "scripts.jhf", False),
]

SMALL_SCALE = 28.0 / 36.0   # the small cell is 28 units high, the others 36


def fail(msg):
    sys.stderr.write("gen_stroke_fonts: %s\n" % msg)
    sys.exit(1)


def read_jhf(path):
    """Returns the glyphs of a .jhf file as (left, right, [polyline, ...])."""
    try:
        with open(path, "rb") as f:
            lines = f.read().decode("latin-1").split("\n")
    except OSError as e:
        fail("cannot read %s: %s" % (path, e))
    glyphs, buf = [], ""
    for line in lines:
        line = line.rstrip("\r")
        if not line and not buf:
            continue
        buf += line   # long glyphs continue on the next line
        if len(buf) < 8:
            continue
        try:
            n = int(buf[5:8])
        except ValueError:
            fail("%s: bad glyph header %r" % (path, buf[:8]))
        if len(buf) - 8 < 2 * n:
            continue
        body = buf[8:8 + 2 * n]
        buf = ""
        left, right = ord(body[0]) - 82, ord(body[1]) - 82
        strokes, cur = [], []
        for i in range(2, len(body), 2):
            pair = body[i:i + 2]
            if pair == " R":
                if cur:
                    strokes.append(cur)
                cur = []
            else:
                cur.append((ord(pair[0]) - 82, ord(pair[1]) - 82))
        if cur:
            strokes.append(cur)
        glyphs.append((left, right, strokes))
    if buf.strip():
        fail("%s: truncated glyph at the end" % path)
    return glyphs


def mend_bounds(g, font_name, code):
    """A glyph whose right bound is not past its left bound (a slip in one
    of the files) gets the right margin equal to its left margin."""
    left, right, strokes = g
    if right > left or not strokes:
        return g
    xs = [x for pl in strokes for x, _ in pl]
    right = max(xs) + (min(xs) - left)
    sys.stderr.write("gen_stroke_fonts: %s code %d: right bound mended to %d\n" % (font_name, code, right))
    return (left, right, strokes)


def round_half_up(v):
    return int(math.floor(v + 0.5))


def scale_glyph(g):
    left, right, strokes = g
    out = []
    for pl in strokes:
        pts = []
        for x, y in pl:
            p = (round_half_up(x * SMALL_SCALE), round_half_up(y * SMALL_SCALE))
            if not pts or pts[-1] != p:
                pts.append(p)
        out.append(pts)
    return (round_half_up(left * SMALL_SCALE), round_half_up(right * SMALL_SCALE), out)


def block_glyph():
    """Code 127 of the 36-unit fonts: a solid block of vertical strokes."""
    pts = []
    for i, x in enumerate(range(-8, 9)):
        a, b = (-12, 9) if i % 2 == 0 else (9, -12)
        pts.append((x, a))
        pts.append((x, b))
    return (-10, 10, [pts])


def circle_glyph():
    """Code 127 of the small fonts: a small circle."""
    pts = []
    for i in range(13):
        a = 2.0 * math.pi * i / 12
        pts.append((round_half_up(4 * math.cos(a)), round_half_up(-2 + 4 * math.sin(a))))
    return (-6, 6, [pts])


def enc(v):
    c = v + 82
    if c < 33 or c > 126:
        fail("coordinate %d out of the encodable range" % v)
    return chr(c)


def c_string(s):
    out = []
    for ch in s:
        if ch in "\\\"":
            out.append("\\" + ch)
        elif ch == "?":
            out.append("\\?")   # no trigraphs
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def c_char(ch):
    if ch in "\\'":
        return "'\\" + ch + "'"
    return "'" + ch + "'"


def main():
    if len(sys.argv) != 3:
        fail("usage: gen_stroke_fonts.py FONT_DIR OUTPUT.c")
    font_dir, out_path = sys.argv[1], sys.argv[2]
    rows = []
    distinct = set()
    for index, (name, top, bottom, fname, small) in enumerate(FONTS):
        glyphs = read_jhf(os.path.join(font_dir, fname))
        if len(glyphs) < 95:
            fail("%s: %d glyphs, 95 wanted" % (fname, len(glyphs)))
        glyphs = [mend_bounds(g, name, code + 32) for code, g in enumerate(glyphs[:95])]
        if small:
            glyphs = [scale_glyph(g) for g in glyphs]
        glyphs.append(circle_glyph() if small else block_glyph())
        space = glyphs[0]
        want = (-6, 6) if bottom - top == 28 else (-8, 8)
        if (space[0], space[1]) != want or space[2]:
            fail("%s: space glyph %r, wanted bounds %r and no strokes" % (name, space[:2], want))
        outside = 0
        for g in glyphs:
            for pl in g[2]:
                for x, y in pl:
                    if y < top - 1 or y > bottom:
                        outside += 1
        if outside:
            fail("%s: %d vertices outside the cell %d..%d" % (name, outside, top, bottom))
        enc_glyphs = []
        for left, right, strokes in glyphs:
            s = " ".join("".join(enc(x) + enc(y) for x, y in pl) for pl in strokes)
            if s:
                distinct.add(s)
            enc_glyphs.append((enc(left), enc(right), s))
        rows.append((index, name, top, bottom, enc_glyphs))

    with open(out_path, "w", newline="\n") as f:
        f.write("/* Generated by scripts/gen_stroke_fonts.py from the Hershey font files:\n"
                " * the stroke font table.  Do not edit. */\n")
        f.write('#include "stroke_fonts.h"\n\n')
        f.write("/* %d distinct stroke strings. */\n" % len(distinct))
        f.write("const OrvStrokeFont orv_stroke_fonts[ORV_STROKE_FONT_COUNT] = {\n")
        for index, name, top, bottom, glyphs in rows:
            f.write("  { %s, %d, %d, { /* %d */\n" % (c_string(name), top, bottom, index))
            for code, (l, r, s) in enumerate(glyphs):
                f.write("    { %s, %s, %s }, /* %d */\n" % (c_char(l), c_char(r), c_string(s), code + 32))
            f.write("  } },\n")
        f.write("};\n")


if __name__ == "__main__":
    main()
