#!/usr/bin/env python3
"""Writes the grid's "Cross" cursor: a 32 x 32 monochrome .cur file with a
thin black cross outlined in white, hot spot at its centre.

Usage: gen_cross_cursor.py OUTPUT.cur
"""
import struct
import sys

SIZE = 32
CENTRE = 15
ARM = 11  # pixels from the centre to the end of each arm


def pixel(x, y):
    """'black', 'white' or None (transparent)."""
    dx, dy = abs(x - CENTRE), abs(y - CENTRE)
    on_vertical = dx == 0 and dy <= ARM
    on_horizontal = dy == 0 and dx <= ARM
    if on_vertical or on_horizontal:
        return 'black'
    near_vertical = dx <= 1 and dy <= ARM + 1
    near_horizontal = dy <= 1 and dx <= ARM + 1
    if near_vertical or near_horizontal:
        return 'white'
    return None


def masks():
    xor_rows, and_rows = [], []
    for y in range(SIZE - 1, -1, -1):  # bottom-up
        xor_bits = and_bits = 0
        for x in range(SIZE):
            p = pixel(x, y)
            bit = 1 << (SIZE - 1 - x)
            if p is None:
                and_bits |= bit
            elif p == 'white':
                xor_bits |= bit
        xor_rows.append(struct.pack('>I', xor_bits))
        and_rows.append(struct.pack('>I', and_bits))
    return b''.join(xor_rows), b''.join(and_rows)


def cursor_bytes():
    xor_mask, and_mask = masks()
    header = struct.pack('<IiiHHIIiiII', 40, SIZE, 2 * SIZE, 1, 1, 0,
                         len(xor_mask) + len(and_mask), 0, 0, 2, 0)
    palette = struct.pack('<II', 0x000000, 0xFFFFFF)
    image = header + palette + xor_mask + and_mask
    directory = struct.pack('<HHH', 0, 2, 1)
    entry = struct.pack('<BBBBHHII', SIZE, SIZE, 0, 0, CENTRE, CENTRE, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], 'wb') as f:
        f.write(cursor_bytes())


if __name__ == '__main__':
    main()
