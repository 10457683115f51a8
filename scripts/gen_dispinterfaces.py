#!/usr/bin/env python3
"""Writes the type library's sources with every dispinterface spelled out.

The sources declare each class's members once, in its dual interface
I<Name>_Dual, and its dispinterface as

    dispinterface I<Name>
    {
        interface I<Name>_Dual;
    };

This script copies every source into the output folder and replaces each
such dispinterface by the members of the dual it names, in dispinterface
form: the [out, retval] parameter becomes the result, a member without one
returns nothing, and colours are long (a script host has no unsigned type:
-1, the default colour, must read back as -1).  The dual interfaces keep
OLE_COLOR.  Everything else (dispatch ids, attributes, help strings,
parameter names, optional and default values) is taken as it is.

    gen_dispinterfaces.py OUTPUT_DIR SOURCE.idl...
"""

import os
import re
import sys

DUAL_RE = re.compile(r"\binterface\s+(\w+_Dual)\s*:\s*IDispatch\s*\{", re.S)
DISP_RE = re.compile(r"(dispinterface\s+(\w+)\s*\{)\s*interface\s+(\w+_Dual)\s*;\s*(\}\s*;)", re.S)

# Types a dispatch client sees otherwise than a vtable client.
DISPATCH_TYPES = {"OLE_COLOR": "long"}


def strip_comments(text):
    return re.sub(r"//[^\n]*", "", text)


def matching(text, start, open_ch, close_ch):
    """Index just past the bracket that closes the one at `start`."""
    depth = 0
    quoted = False
    for i in range(start, len(text)):
        c = text[i]
        if c == '"':
            quoted = not quoted
        elif quoted:
            continue
        elif c == open_ch:
            depth += 1
        elif c == close_ch:
            depth -= 1
            if depth == 0:
                return i + 1
    raise ValueError("unbalanced %s at %d" % (open_ch, start))


def split_top(text, sep=","):
    """Splits at `sep` outside brackets, parentheses and quotes."""
    parts, depth, quoted, cur = [], 0, False, []
    for c in text:
        if c == '"':
            quoted = not quoted
        if not quoted:
            if c in "([":
                depth += 1
            elif c in ")]":
                depth -= 1
            elif c == sep and depth == 0:
                parts.append("".join(cur).strip())
                cur = []
                continue
        cur.append(c)
    tail = "".join(cur).strip()
    if tail:
        parts.append(tail)
    return parts


def dispatch_type(t):
    t = " ".join(t.split())
    m = re.match(r"(\w+)(.*)$", t)
    if not m:
        return t
    return DISPATCH_TYPES.get(m.group(1), m.group(1)) + m.group(2)


def parse_members(body):
    """The dual's members as (attributes, name, [(attributes, type, name)])."""
    members = []
    i = 0
    body = strip_comments(body)
    while True:
        i = body.find("[", i)
        if i < 0:
            break
        end = matching(body, i, "[", "]")
        attrs = body[i + 1:end - 1].strip()
        m = re.compile(r"\s*HRESULT\s+(\w+)\s*\(").match(body, end)
        if not m:
            raise ValueError("no member after [%s]" % attrs)
        open_paren = m.end() - 1
        close = matching(body, open_paren, "(", ")")
        params = []
        for p in split_top(body[open_paren + 1:close - 1]):
            pm = re.match(r"\[(.*)\]\s*(.+?)\s*(\w+)$", p, re.S)
            if not pm:
                raise ValueError("parameter without attributes: %s" % p)
            params.append((" ".join(pm.group(1).split()), pm.group(2), pm.group(3)))
        members.append((" ".join(attrs.split()), m.group(1), params))
        i = body.find(";", close) + 1
    return members


def dispatch_member(attrs, name, params):
    result = "void"
    args = []
    for pattrs, ptype, pname in params:
        flags = [a.strip() for a in split_top(pattrs)]
        if "retval" in flags:
            t = ptype.strip()
            if not t.endswith("*"):
                raise ValueError("retval %s of %s is no pointer" % (pname, name))
            result = dispatch_type(t[:-1].strip())
        else:
            args.append("[%s] %s %s" % (pattrs, dispatch_type(ptype), pname))
    return "    [%s]\n    %s %s(%s);\n" % (attrs, result, name, ", ".join(args))


def collect_duals(texts):
    duals = {}
    for text in texts:
        clean = strip_comments(text)
        for m in DUAL_RE.finditer(clean):
            body_start = m.end() - 1
            body_end = matching(clean, body_start, "{", "}")
            duals[m.group(1)] = parse_members(clean[body_start + 1:body_end - 1])
    return duals


def expand(text, duals):
    def repl(m):
        dual = m.group(3)
        if dual not in duals:
            raise ValueError("dispinterface %s names unknown %s" % (m.group(2), dual))
        out = [m.group(1), "\nproperties:\nmethods:\n"]
        for attrs, name, params in duals[dual]:
            out.append(dispatch_member(attrs, name, params))
        out.append(m.group(4))
        return "".join(out)

    return DISP_RE.sub(repl, text)


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    out_dir = argv[1]
    sources = argv[2:]
    texts = []
    for path in sources:
        with open(path, encoding="utf-8") as f:
            texts.append(f.read())
    duals = collect_duals(texts)
    os.makedirs(out_dir, exist_ok=True)
    for path, text in zip(sources, texts):
        target = os.path.join(out_dir, os.path.basename(path))
        with open(target, "w", encoding="utf-8") as f:
            f.write(expand(text, duals))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
