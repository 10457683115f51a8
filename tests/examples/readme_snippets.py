#!/usr/bin/env python3
"""Takes the snippets out of the README, so that each runs as a test.

    readme_snippets.py README OUTPUT_FOLDER NAME...

A snippet is the fenced code block that follows a line
"<!-- snippet: NAME -->"; it is written to OUTPUT_FOLDER/NAME as it stands.
Fails when a snippet named on the command line is not in the README, or
when two snippets share a name."""
import os
import re
import sys


def snippets(text):
    found = {}
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        m = re.match(r"<!-- snippet: (\S+) -->\s*$", lines[i])
        i += 1
        if not m:
            continue
        name = m.group(1)
        if i >= len(lines) or not lines[i].startswith("```"):
            raise ValueError("snippet %s: no code block follows its marker" % name)
        body = []
        i += 1
        while i < len(lines) and not lines[i].startswith("```"):
            body.append(lines[i])
            i += 1
        if i >= len(lines):
            raise ValueError("snippet %s: its code block is not closed" % name)
        if name in found:
            raise ValueError("snippet %s: two snippets have that name" % name)
        found[name] = "\n".join(body) + "\n"
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    try:
        found = snippets(open(argv[1], encoding="utf-8").read())
    except (OSError, ValueError) as e:
        print("FAIL: %s" % e)
        return 1
    os.makedirs(argv[2], exist_ok=True)
    ok = True
    for name in argv[3:]:
        if name not in found:
            print("FAIL: the README has no snippet %s" % name)
            ok = False
    for name, body in found.items():
        with open(os.path.join(argv[2], name), "w", encoding="utf-8", newline="\r\n" if name.endswith((".js", ".vbs")) else "\n") as f:
            f.write(body)
        print("snippet: %s (%d lines)" % (name, body.count("\n")))
    if ok:
        print("snippets: written")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
