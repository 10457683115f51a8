#!/usr/bin/env python3
"""Checks the ctest entries that cmake/gtest_groups.cmake makes of a test program.

  gtest_groups_check.py ROOT RUN_CTEST

A small CMake project in a temporary folder registers a stand-in test
program (a Python script that lists and "runs" tests as a gtest program
does) with plexa_gtest_tests, and ctest, in that folder, lists and runs its
entries. Checked: one entry per suite, every listed test run by exactly one
entry and none skipped, the ALONE tests and a suite's single leftover test in
entries of their own, type- and value-parameterised names, a TEST_FILTER,
disabled tests, the entries one per test with PLEXA_TESTS_EACH, a program
that cannot list its tests, a new test picked up when the program changes,
and RUN_CTEST (scripts/run-ctest.sh) naming the failed test of a suite entry.

Prints "gtest groups check: passed", else one line per failure.
"""
import fnmatch
import json
import os
import subprocess
import sys
import tempfile

# The stand-in program: lists TESTS (or those of the file named by
# FAKE_TESTS_FILE) and runs those its filter selects; a test named in
# FAKE_FAIL fails, every run is appended to FAKE_RUNS.
FAKE_PROGRAM = r'''
import fnmatch, os, sys
LISTING = open(os.environ["FAKE_TESTS_FILE"]).read()
def tests():
    suite = None
    for line in LISTING.splitlines():
        text = line.split("#")[0].rstrip()
        if not text:
            continue
        if not line.startswith(" "):
            suite = text[:-1]
        else:
            yield suite, text.strip()
def selected(name, filt):
    pos, _, neg = filt.partition("-")
    pos = pos or "*"
    ok = any(fnmatch.fnmatchcase(name, p) for p in pos.split(":") if p)
    return ok and not any(fnmatch.fnmatchcase(name, p) for p in neg.split(":") if p)
args = sys.argv[1:]
filt = "*"
for a in args:
    if a.startswith("--gtest_filter="):
        filt = a[len("--gtest_filter="):]
disabled = "--gtest_also_run_disabled_tests" in args
if "--gtest_list_tests" in args:
    if os.environ.get("FAKE_LIST_FAILS"):
        print("cannot start")
        sys.exit(3)
    shown = None
    for line in LISTING.splitlines():
        text = line.split("#")[0].rstrip()
        if not line.startswith(" "):
            suite, head = text[:-1], line
            continue
        if selected(suite + "." + text.strip(), filt):
            if shown != suite:
                print(head)
                shown = suite
            print(line)
    sys.exit(0)
failed = []
with open(os.environ["FAKE_RUNS"], "a") as runs:
    for suite, test in tests():
        name = suite + "." + test
        if not selected(name, filt):
            continue
        if ("DISABLED_" in name) and not disabled:
            continue
        runs.write(name + " " + " ".join(a for a in args if not a.startswith("--gtest_filter")) + "\n")
        print("[ RUN      ] " + name)
        if name in os.environ.get("FAKE_FAIL", "").split(","):
            print("[  FAILED  ] %s (0 ms)" % name)
            failed.append(name)
        else:
            print("[       OK ] %s (0 ms)" % name)
sys.exit(1 if failed else 0)
'''

LISTING = """Alpha.
  One
  Two
  Three
Beta.
  Solo
Param/Gamma.  # TypeParam = int
  Case/0  # GetParam() = 1
  Case/1  # GetParam() = (2, "a;b")
Delta.
  Keep
  Isolated
DISABLED_Off.
  Never
"""

PROJECT = r'''
cmake_minimum_required(VERSION 3.20)
project(groups_check NONE)
include(@ROOT@/cmake/gtest_groups.cmake)
add_executable(fake IMPORTED)
set_target_properties(fake PROPERTIES IMPORTED_LOCATION @DIR@/fake_gtest.py
  CROSSCOMPILING_EMULATOR @PYTHON@)
enable_testing()
plexa_gtest_tests(fake ALONE Delta.Isolated EXTRA_ARGS --extra PROPERTIES TIMEOUT 30 LABELS fake)
add_executable(filtered IMPORTED)
set_target_properties(filtered PROPERTIES IMPORTED_LOCATION @DIR@/fake_gtest.py
  CROSSCOMPILING_EMULATOR @PYTHON@)
plexa_gtest_tests(filtered TEST_PREFIX f. TEST_FILTER "-Beta.*:Alpha.One")
'''


def ctest(build, env, *args):
    return subprocess.run(["ctest"] + list(args), cwd=build, env=env, capture_output=True, text=True)


def entries(build, env):
    r = ctest(build, env, "--show-only=json-v1")
    if r.returncode != 0:
        return None, r.stdout + r.stderr
    out = {}
    for t in json.loads(r.stdout)["tests"]:
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        out[t["name"]] = (t.get("command", []), props)
    return out, r.stderr


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    root, run_ctest = argv[1], argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        src, build = os.path.join(tmp, "src"), os.path.join(tmp, "build")
        os.makedirs(src)
        with open(os.path.join(tmp, "fake_gtest.py"), "w") as f:
            f.write(FAKE_PROGRAM)
        tests_file = os.path.join(tmp, "tests.txt")
        with open(tests_file, "w") as f:
            f.write(LISTING)
        with open(os.path.join(src, "CMakeLists.txt"), "w") as f:
            f.write(PROJECT.replace("@ROOT@", root).replace("@DIR@", tmp).replace("@PYTHON@", sys.executable))
        env = dict(os.environ)
        env.pop("PLEXA_TESTS_EACH", None)
        env.update(FAKE_TESTS_FILE=tests_file, FAKE_RUNS=os.path.join(tmp, "runs.txt"))
        r = subprocess.run(["cmake", "-S", src, "-B", build], capture_output=True, text=True, env=env)
        if r.returncode != 0:
            print("FAIL: configure: " + r.stdout + r.stderr)
            return 1

        # --- one entry per suite
        got, why = entries(build, env)
        if got is None:
            print("FAIL: ctest cannot list: " + why)
            return 1
        expect = {"Alpha.*", "Beta.*", "Param/Gamma.*", "Delta.Keep", "Delta.Isolated", "DISABLED_Off.Never",
                  "f.Alpha.*", "f.Param/Gamma.*", "f.Delta.*", "f.DISABLED_Off.Never"}
        if set(got) != expect:
            failures.append("entries %s, expected %s" % (sorted(got), sorted(expect)))
        else:
            cmd, props = got["Alpha.*"]
            if "--gtest_filter=Alpha.*" not in cmd or "--extra" not in cmd:
                failures.append("Alpha.* runs %s" % cmd)
            if props.get("TIMEOUT") != 50 or props.get("LABELS") != ["fake"]:
                failures.append("Alpha.* has TIMEOUT %r, LABELS %r (one test's 30 s and 10 s for each further test)"
                                % (props.get("TIMEOUT"), props.get("LABELS")))
            cmd, props = got["Delta.Isolated"]
            if "--gtest_filter=Delta.Isolated" not in cmd or props.get("TIMEOUT") != 30:
                failures.append("Delta.Isolated runs %s with TIMEOUT %r" % (cmd, props.get("TIMEOUT")))
            if not got["DISABLED_Off.Never"][1].get("DISABLED"):
                failures.append("the disabled test's entry is not disabled")
            cmd, _ = got["f.Alpha.*"]
            if "--gtest_filter=Alpha.Two:Alpha.Three" not in cmd:
                failures.append("the filtered suite runs %s" % cmd)

        # --- every test run once, nothing skipped, the failed test named
        open(env["FAKE_RUNS"], "w").close()
        env_fail = dict(env, FAKE_FAIL="Alpha.Two", PLEXA_TEST_JOBS="2")
        r = subprocess.run(["bash", run_ctest], cwd=build, env=env_fail, capture_output=True, text=True)
        counts = {}
        for line in open(env["FAKE_RUNS"]).read().splitlines():
            name, _, args = line.partition(" ")
            key = ("fake" if "--extra" in args else "filtered", name)
            counts[key] = counts.get(key, 0) + 1
        listed = ["Alpha.One", "Alpha.Two", "Alpha.Three", "Beta.Solo", "Param/Gamma.Case/0", "Param/Gamma.Case/1",
                  "Delta.Keep", "Delta.Isolated"]
        # Each test once, and the failed entry's tests once more in the second run.
        for program, name in [("fake", n) for n in listed] + [("filtered", n) for n in listed]:
            filtered_out = program == "filtered" and (name.startswith("Beta.") or name == "Alpha.One")
            want = 0 if filtered_out else 2 if name in ("Alpha.One", "Alpha.Two", "Alpha.Three") else 1
            if program == "filtered" and name == "Alpha.Two":
                want = 2
            if program == "filtered" and name == "Alpha.Three":
                want = 2
            if counts.get((program, name), 0) != want:
                failures.append("%s of %s ran %d times, not %d" % (name, program, counts.get((program, name), 0), want))
        if counts.get(("fake", "DISABLED_Off.Never"), 0) or counts.get(("filtered", "DISABLED_Off.Never"), 0):
            failures.append("a disabled test ran")
        if r.returncode == 0:
            failures.append("a failed test in a suite entry did not fail the run")
        if "Alpha.*: Alpha.Two" not in r.stdout:
            failures.append("run-ctest.sh did not name the failed test:\n" + r.stdout[-2000:])
        lost = [l for l in r.stdout.splitlines() if ("Not Run" in l or "Skipped" in l) and "Disabled" not in l]
        if lost:
            failures.append("entries not run or skipped: %s" % lost)

        # --- one entry per test on request
        env_each = dict(env, PLEXA_TESTS_EACH="1")
        got, why = entries(build, env_each)
        names = set(got or {})
        want = {n for n in listed} | {"DISABLED_Off.Never"} | \
               {"f." + n for n in listed if not n.startswith("Beta.") and n != "Alpha.One"} | {"f.DISABLED_Off.Never"}
        if names != want:
            failures.append("one entry per test: %s, expected %s" % (sorted(names), sorted(want)))

        # --- a new test appears once the program changes
        with open(tests_file, "a") as f:
            f.write("Epsilon.\n  Added\n")
        os.utime(os.path.join(tmp, "fake_gtest.py"))
        got, why = entries(build, env)
        if got is None or "Epsilon.*" not in got:
            failures.append("a new suite is not listed after the program changed: %s" % sorted(got or {}))

        # --- a program that cannot list its tests fails the run
        os.utime(os.path.join(tmp, "fake_gtest.py"))
        env_broken = dict(env, FAKE_LIST_FAILS="1")
        got, why = entries(build, env_broken)
        broken = [n for n in (got or {}) if n.endswith("_NOT_LISTED")]
        if len(broken) != 2:
            failures.append("an unlistable program gives entries %s" % sorted(got or {}))
        r = ctest(build, env_broken, "-R", "NOT_LISTED")
        if r.returncode == 0:
            failures.append("the entry of an unlistable program passes")
        got, why = entries(build, env)
        if got is None or "Alpha.*" not in got:
            failures.append("the program's tests are not listed again once it lists: %s" % sorted(got or {}))

    for f in failures:
        print("FAIL: " + f)
    if failures:
        return 1
    print("gtest groups check: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
