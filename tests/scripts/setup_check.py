#!/usr/bin/env python3
"""Checks that a fresh Debian machine gets every tool the build and the tests call.

  setup_check.py packages ROOT [--without PKG]
      every program that the CMake files and the setup scripts invoke is on the
      PATH, comes from a Debian package, and that package (or one that depends on
      it) is in the setup's install lists; every such program is also one that
      configure looks up. --without drops a package from the lists (to show the
      check catching it).
  setup_check.py configure-without ROOT TOOL
      configure, with TOOL alone missing from the PATH, stops with a message
      naming TOOL and its package.
  setup_check.py deb-src ROOT
      the deb-src entries the image-library build adds follow the machine's own
      package sources in both formats.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The files whose commands make up the setup, the build and the test run.
SETUP_SCRIPTS = ["scripts/common.sh", "scripts/deps.sh", "scripts/test.sh", "scripts/demo.sh",
                 "scripts/with-wine.sh", "scripts/run-ctest.sh", ".ci/run"]
# Words that start a command but are the shell's own or wrap another command.
SHELL_WORDS = {"if", "then", "else", "elif", "fi", "for", "in", "while", "until", "do", "done",
               "case", "esac", "function", "select", "time", "!", "{", "}", "[[", "]]", "exec",
               "env", "command", "local", "export", "return", "source", ".", "set", "shift",
               "exit", "cd", "echo", "printf", "read", "true", "false", "test", "[", "type",
               "unset", "readonly", "declare", "trap", "wait", "eval", "break", "continue", ":",
               "pushd", "popd", "let", "kill", "ulimit", "umask", "getopts", "hash", "mapfile"}
# cmake runs configure itself, so configure cannot look it up.
NOT_LOOKED_UP = {"cmake", "ctest"}
# Called only by a user who is not root, who then has it.
ONLY_WHEN_NOT_ROOT = {"sudo"}


def read(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8") as f:
        return f.read()


def shell_commands(text):
    """Yields (line, word) for each word in command position of a bash text,
    skipping quoted strings, here-documents and comments, and descending into
    $( ... ) substitutions."""
    # redirections are no command separators
    text = text.replace(">&", "> ").replace("&>", " >")
    i, n, line = 0, len(text), 1
    at_start = True
    heredocs = []
    depth_stack = []
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            if heredocs:
                # skip the bodies of here-documents opened on the finished line
                for delim in heredocs:
                    while i < n:
                        j = text.find("\n", i)
                        j = n if j < 0 else j
                        body = text[i:j].strip()
                        i = j + 1
                        line += 1
                        if body == delim:
                            break
                heredocs = []
            at_start = True
            continue
        if c in " \t":
            i += 1
            continue
        if c == "#" and (i == 0 or text[i - 1] in " \t\n;("):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if c == "\\" and i + 1 < n and text[i + 1] == "\n":
            i += 2
            line += 1
            continue
        if text.startswith("<<", i):
            m = re.match(r"<<-?\s*(['\"]?)([A-Za-z_]+)\1", text[i:])
            if m:
                heredocs.append(m.group(2))
                i += m.end()
                continue
        if c in ";|&":
            i += 1
            at_start = True
            continue
        if c == "(":
            i += 1
            at_start = True
            continue
        if c == ")":
            i += 1
            at_start = False
            continue
        # a word, with its quotes
        word, i, subs = read_word(text, i)
        for sub_line_off, sub in subs:
            for l2, w2 in shell_commands(sub):
                yield line + sub_line_off + l2 - 1, w2
        if re.match(r"^[0-9]*[<>]", word):
            if re.match(r"^[0-9]*[<>]+$", word):  # the target is the next word
                while i < n and text[i] in " \t":
                    i += 1
                _, i, _ = read_word(text, i)
            continue
        if at_start:
            if word in ("[", "[["):
                at_start = False
                continue
            if re.search(r"[*?\[]", word):
                continue  # a case pattern
            if re.match(r"^[A-Za-z_][A-Za-z0-9_]*(\[.*\])?\+?=", word):
                continue  # an assignment before the command
            if word in ("exec", "time", "env", "command", "!", "then", "do", "else", "elif",
                        "if", "while", "until", "{"):
                continue
            yield line, word
            at_start = word in ("xargs",)
        line += 0


def read_word(text, i):
    """Reads one shell word from i; returns (unquoted text, next index, list of
    (line offset, text) of $( ... ) substitutions inside it)."""
    n = len(text)
    out = []
    subs = []
    start = i
    while i < n and text[i] not in " \t\n;|&()":
        c = text[i]
        if c == "'":
            j = text.find("'", i + 1)
            j = n if j < 0 else j
            out.append(text[i + 1:j])
            i = j + 1
        elif c == '"':
            i += 1
            while i < n and text[i] != '"':
                if text[i] == "\\":
                    out.append(text[i:i + 2])
                    i += 2
                    continue
                if text.startswith("$(", i):
                    j = match_paren(text, i + 1)
                    subs.append((text.count("\n", start, i), text[i + 2:j]))
                    out.append("$")
                    i = j + 1
                    continue
                out.append(text[i])
                i += 1
            i += 1
        elif text.startswith("$(", i):
            j = match_paren(text, i + 1)
            subs.append((text.count("\n", start, i), text[i + 2:j]))
            out.append("$")
            i = j + 1
        elif c == "\\":
            out.append(text[i + 1:i + 2])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out), i, subs


def match_paren(text, i):
    depth = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return i
        elif c == "'":
            j = text.find("'", i + 1)
            i = n if j < 0 else j
        i += 1
    return n


def cmake_commands(text):
    for m in re.finditer(r"\bCOMMAND\s+([^\s)$\"]+)", text):
        yield text.count("\n", 0, m.start()) + 1, m.group(1)


def invoked_programs(root):
    """{program: [where, ...]} for the setup scripts and every CMake file."""
    found = {}
    functions = set()
    texts = {}
    for rel in SETUP_SCRIPTS:
        if os.path.exists(os.path.join(root, rel)):
            texts[rel] = read(root, rel)
            functions.update(re.findall(r"^\s*([A-Za-z_][\w-]*)\s*\(\)\s*\{", texts[rel], re.M))
    for rel, text in texts.items():
        for line, word in shell_commands(text):
            if (not word or "$" in word or word in SHELL_WORDS or word in functions
                or word in ONLY_WHEN_NOT_ROOT):
                continue
            if "/" in word:
                if not word.startswith(("/usr/", "/bin/", "/sbin/")):
                    continue  # one of the project's own scripts
                word = os.path.basename(word)
            found.setdefault(word, []).append("%s:%d" % (rel, line))
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if d not in (".git", "build") and not d.startswith("build")]
        for fn in filenames:
            if fn == "CMakeLists.txt" or fn.endswith(".cmake"):
                rel = os.path.relpath(os.path.join(dirpath, fn), root)
                for line, word in cmake_commands(read(root, rel)):
                    if "::" in word or word.startswith("-"):
                        continue
                    found.setdefault(os.path.basename(word), []).append("%s:%d" % (rel, line))
    return found


def install_lists(root):
    """The packages that the setup installs (BASE_PACKAGES and DEPS_PACKAGES)."""
    out = subprocess.run(
        ["bash", "-c", 'source scripts/common.sh; source scripts/deps.sh; echo $BASE_PACKAGES $DEPS_PACKAGES'],
        cwd=root, capture_output=True, text=True, check=True).stdout
    return [p.split(":")[0] for p in out.split()]


def dpkg_field(pkgs, fmt):
    out = subprocess.run(["dpkg-query", "-W", "-f=${Package}\\t" + fmt + "\\n"] + pkgs,
                         capture_output=True, text=True).stdout
    return [l.split("\t", 1) for l in out.splitlines() if "\t" in l]


def installed_index():
    rows = subprocess.run(["dpkg-query", "-W", "-f=${Package}\\t${Status}\\t${Depends}, ${Pre-Depends}\\t${Provides}\\t${Essential}\\t${Priority}\\n"],
                          capture_output=True, text=True, check=True).stdout.splitlines()
    deps, provides, base = {}, {}, set()
    for r in rows:
        f = r.split("\t")
        if len(f) < 6 or "install ok installed" not in f[1]:
            continue
        name = f[0]
        deps.setdefault(name, []).append(f[2])
        for p in f[3].split(","):
            p = p.strip().split(" ")[0].split(":")[0]
            if p:
                provides.setdefault(p, set()).add(name)
        if f[4] == "yes" or f[5] == "required":
            base.add(name)
    return deps, provides, base


def closure(roots, deps, provides):
    seen = set()
    todo = list(roots)
    while todo:
        p = todo.pop()
        if p in seen:
            continue
        seen.add(p)
        for field in deps.get(p, []):
            for clause in field.split(","):
                for alt in clause.split("|"):
                    name = alt.strip().split(" ")[0].split(":")[0]
                    if not name:
                        continue
                    for real in ({name} if name in deps else set()) | provides.get(name, set()):
                        if real not in seen:
                            todo.append(real)
    return seen


def owner(path):
    for candidate in (path, os.path.realpath(path)):
        r = subprocess.run(["dpkg", "-S", candidate], capture_output=True, text=True)
        if r.returncode == 0 and r.stdout:
            return r.stdout.split(":")[0].split(",")[0].strip()
    return None


def program_owner(prog):
    path = shutil.which(prog)
    if path is None:
        return None, None
    pkg = owner(path)
    if pkg is None:
        # a tool of another installer shadows Debian's (pyenv's python3, say)
        for d in ("/usr/bin", "/bin", "/usr/sbin", "/sbin"):
            alt = os.path.join(d, prog)
            if os.path.exists(alt):
                pkg = owner(alt)
                if pkg:
                    return alt, pkg
    return path, pkg


def required_tools(root):
    tools = {}
    for l in read(root, "cmake/required-tools.txt").splitlines():
        if l.strip() and not l.startswith("#"):
            w = l.split()
            tools[w[0]] = w[1]
    return tools


def cmd_packages(root, without):
    lists = [p for p in install_lists(root) if p not in without]
    deps, provides, base = installed_index()
    covered = closure(lists, deps, provides)
    tools = required_tools(root)
    programs = invoked_programs(root)
    for t in tools:
        programs.setdefault(t, []).append("cmake/required-tools.txt")
    failures = []
    for prog in sorted(programs):
        where = ", ".join(programs[prog][:3])
        path, pkg = program_owner(prog)
        if path is None:
            failures.append("%s (%s): not on the PATH" % (prog, where))
            continue
        if pkg is None:
            failures.append("%s (%s): %s belongs to no Debian package" % (prog, where, path))
            continue
        if pkg in base:
            status = "base system"
        elif pkg in covered:
            status = "installed by the setup"
            if prog not in tools and prog not in NOT_LOOKED_UP:
                failures.append("%s (%s): not looked up by configure (add it to cmake/required-tools.txt)" % (prog, where))
        else:
            failures.append("%s (%s): package %s is in none of the setup's install lists" % (prog, where, pkg))
            continue
        print("ok   %-28s %-26s %s" % (prog, pkg, status))
    for f in failures:
        print("FAIL " + f)
    print("%d programs, %d failures" % (len(programs), len(failures)))
    return 1 if failures else 0


def cmd_configure_without(root, tool):
    tools = required_tools(root)
    if tool not in tools:
        print("not a required tool: " + tool)
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        bindir = os.path.join(tmp, "bin")
        os.mkdir(bindir)
        for t in tools:
            if t == tool:
                continue
            p = shutil.which(t)
            if p:
                os.symlink(p, os.path.join(bindir, t))
        env = dict(os.environ, PATH=bindir)
        r = subprocess.run([shutil.which("cmake"), "-S", root, "-B", os.path.join(tmp, "b"),
                            "-G", "Ninja", "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(root, "cmake/mingw-i686.cmake")],
                           env=env, capture_output=True, text=True, timeout=120)
        text = r.stdout + r.stderr
        flat = " ".join(text.split())
        ok = r.returncode != 0 and ("'%s'" % tool) in flat and ("'%s'" % tools[tool]) in flat
        print(text)
        print("configure exit %d; message names %s and %s: %s" % (r.returncode, tool, tools[tool], ok))
        return 0 if ok else 1


DEB_SRC_CASES = [
    # (name, files {relative path: text}, expected deb-src text)
    ("deb822 entry gets a source twin",
     {"sources.list.d/debian.sources":
      "Types: deb\nURIs: http://mirror.example.invalid/debian\nSuites: bookworm bookworm-updates\n"
      "Components: main contrib\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n"},
     "Types: deb-src\nURIs: http://mirror.example.invalid/debian\nSuites: bookworm\nComponents: main\n"
     "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n"
     "Types: deb-src\nURIs: http://mirror.example.invalid/debian\nSuites: bookworm-updates\nComponents: main\n"
     "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"),
    ("one-line entries, options and comments",
     {"sources.list":
      "# a comment\ndeb [arch=amd64 signed-by=/k.gpg] http://m.example.invalid/debian bookworm main\n"
      "deb http://m.example.invalid/debian-security bookworm-security main # trailing\n"},
     "Types: deb-src\nURIs: http://m.example.invalid/debian\nSuites: bookworm\nComponents: main\nSigned-By: /k.gpg"),
    ("a matching source entry already there: nothing added",
     {"sources.list": "deb http://m.example.invalid/debian bookworm main\n"
                      "deb-src http://m.example.invalid/debian bookworm main\n"},
     ""),
    ("matching source entry in the other format",
     {"sources.list": "deb http://m.example.invalid/debian bookworm main\n",
      "sources.list.d/src.sources": "Types: deb-src\nURIs: http://m.example.invalid/debian\nSuites: bookworm\nComponents: main\n"},
     ""),
    ("disabled entries, other releases and pockets, other archives and no main are left out",
     {"sources.list.d/a.sources":
      "Types: deb\nURIs: http://m.example.invalid/debian\nSuites: bookworm\nComponents: main\nEnabled: no\n\n"
      "Types: deb\nURIs: http://third.example.invalid/apt\nSuites: nodistro\nComponents: main\n\n"
      "Types: deb\nURIs: http://m.example.invalid/debian\nSuites: trixie\nComponents: main\n\n"
      "Types: deb\nURIs: http://m.example.invalid/debian\nSuites: bookworm-backports\nComponents: contrib\n",
      "sources.list.d/x.list.disabled": "deb http://m.example.invalid/debian bookworm main\n"},
     ""),
    ("our own file does not count as present",
     {"sources.list": "deb http://m.example.invalid/debian bookworm main\n",
      "sources.list.d/plexa-deb-src.sources":
      "Types: deb-src\nURIs: http://m.example.invalid/debian\nSuites: bookworm\nComponents: main\n"},
     "Types: deb-src\nURIs: http://m.example.invalid/debian\nSuites: bookworm\nComponents: main"),
]


def cmd_deb_src(root):
    failures = 0
    for name, files, expected in DEB_SRC_CASES:
        with tempfile.TemporaryDirectory() as tmp:
            os.mkdir(os.path.join(tmp, "sources.list.d"))
            for rel, text in files.items():
                with open(os.path.join(tmp, rel), "w") as f:
                    f.write(text)
            own = os.path.join(tmp, "sources.list.d/plexa-deb-src.sources")
            got = subprocess.run(
                ["bash", "-c", 'source scripts/common.sh; source scripts/deps.sh; deb_src_needed "$1" bookworm "$2"',
                 "-", tmp, own], cwd=root, capture_output=True, text=True).stdout.rstrip("\n")
            ok = got == expected
            failures += not ok
            print("%s  %s" % ("ok  " if ok else "FAIL", name))
            if not ok:
                print("  expected:\n" + expected + "\n  got:\n" + got)
    return 1 if failures else 0


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    cmd, root = argv[1], os.path.abspath(argv[2])
    if cmd == "packages":
        without = set(argv[4:]) if len(argv) > 4 and argv[3] == "--without" else set()
        return cmd_packages(root, without)
    if cmd == "configure-without" and len(argv) == 4:
        return cmd_configure_without(root, argv[3])
    if cmd == "deb-src":
        return cmd_deb_src(root)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
