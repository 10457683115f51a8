#!/usr/bin/env python3
"""Checks a built binary as it ships.

  shipped_check.py debuglink FILE
      FILE has no debug sections, and its debug link names a file beside it
      whose CRC is the one the link records and which holds the debug
      information.
  shipped_check.py base FILE BASE SYSTEM_DLL_DIR
      FILE's preferred base is BASE, and its image, loaded there, overlaps
      none of the DLLs in SYSTEM_DLL_DIR at their own preferred bases, nor
      the range where Windows places its system DLLs.

Prints "shipped check: passed" when every check holds, else one line per
failure and exits 1.
"""
import os
import struct
import sys
import zlib

# Where 32-bit Windows places its own DLLs (their bases, and the addresses it
# moves them to at start-up).
WINDOWS_SYSTEM_DLLS = (0x50000000, 0x80000000)


class PeFile:
    """The headers and sections of a PE image (32- or 64-bit)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        d = self.data
        if d[:2] != b"MZ":
            raise ValueError("%s: no MZ header" % path)
        pe = struct.unpack_from("<I", d, 0x3C)[0]
        if d[pe:pe + 4] != b"PE\0\0":
            raise ValueError("%s: no PE signature" % path)
        (_, nsections, _, symtab, nsyms, opt_size, _) = struct.unpack_from("<HHIIIHH", d, pe + 4)
        opt = pe + 24
        magic = struct.unpack_from("<H", d, opt)[0]
        if magic == 0x10B:
            self.image_base = struct.unpack_from("<I", d, opt + 28)[0]
        elif magic == 0x20B:
            self.image_base = struct.unpack_from("<Q", d, opt + 24)[0]
        else:
            raise ValueError("%s: unknown optional header 0x%x" % (path, magic))
        self.size_of_image = struct.unpack_from("<I", d, opt + 56)[0]
        strtab = symtab + nsyms * 18 if symtab else None
        self.sections = {}
        at = opt + opt_size
        for _ in range(nsections):
            raw_name = d[at:at + 8].rstrip(b"\0").decode("latin-1")
            vsize, vaddr, rsize, rptr = struct.unpack_from("<IIII", d, at + 8)
            name = raw_name
            if raw_name.startswith("/") and strtab is not None:
                off = strtab + int(raw_name[1:])
                name = d[off:d.index(b"\0", off)].decode("latin-1")
            self.sections[name] = d[rptr:rptr + min(vsize or rsize, rsize)] if rptr else b""
            at += 40


def is_debug_section(name):
    return name.startswith((".debug", ".zdebug", ".stab"))


def check_debuglink(path, failures):
    image = PeFile(path)
    debug = sorted(n for n in image.sections if is_debug_section(n))
    if debug:
        failures.append("%s still holds debug sections: %s" % (path, ", ".join(debug)))
    link = image.sections.get(".gnu_debuglink")
    if link is None:
        failures.append("%s has no debug link" % path)
        return
    end = link.index(b"\0")
    name = link[:end].decode("latin-1")
    crc_at = (end + 4) & ~3
    (crc,) = struct.unpack_from("<I", link, crc_at)
    target = os.path.join(os.path.dirname(path), name)
    if os.path.basename(name) != name:
        failures.append("%s: the debug link %r is not a file name" % (path, name))
    if not os.path.isfile(target):
        failures.append("%s: the debug link names %s, which is not there" % (path, target))
        return
    with open(target, "rb") as f:
        actual = zlib.crc32(f.read()) & 0xFFFFFFFF
    if actual != crc:
        failures.append("%s: the debug link's CRC %08x is not that of %s (%08x)" % (path, crc, target, actual))
    info = PeFile(target).sections.get(".debug_info", b"")
    if not info:
        failures.append("%s holds no debug information" % target)


def check_base(path, base, system_dir, failures):
    image = PeFile(path)
    if image.image_base != base:
        failures.append("%s: preferred base 0x%08x, not 0x%08x" % (path, image.image_base, base))
    lo, hi = image.image_base, image.image_base + image.size_of_image
    if lo < WINDOWS_SYSTEM_DLLS[1] and WINDOWS_SYSTEM_DLLS[0] < hi:
        failures.append("%s at 0x%08x-0x%08x lies where Windows places its system DLLs" % (
            os.path.basename(path), lo, hi))
    checked = 0
    for fn in sorted(os.listdir(system_dir)):
        if not fn.lower().endswith((".dll", ".drv", ".ocx", ".acm", ".cpl", ".ax", ".sys", ".tlb")):
            continue
        try:
            other = PeFile(os.path.join(system_dir, fn))
        except (ValueError, struct.error, OSError):
            continue
        checked += 1
        olo, ohi = other.image_base, other.image_base + other.size_of_image
        if lo < ohi and olo < hi:
            failures.append("%s at 0x%08x-0x%08x overlaps %s at 0x%08x-0x%08x" % (
                os.path.basename(path), lo, hi, fn, olo, ohi))
    if checked == 0:
        failures.append("no system DLLs found in %s" % system_dir)


def main(argv):
    failures = []
    if len(argv) == 3 and argv[1] == "debuglink":
        check_debuglink(argv[2], failures)
    elif len(argv) == 5 and argv[1] == "base":
        check_base(argv[2], int(argv[3], 0), argv[4], failures)
    else:
        print(__doc__)
        return 2
    for f in failures:
        print("FAIL: " + f)
    if failures:
        return 1
    print("shipped check: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
