#!/usr/bin/env bash
# run-ctest.sh ARGS...: runs ctest; tests that fail are run once more on their
# own, so that a Wine process lost to the host's load does not fail the run.
# Both results are printed; the exit status is the second run's. An entry that
# runs a whole test suite names the tests of it that failed (or the one that
# never finished: a crash or a timeout).
set -uo pipefail

# failed_tests: from the last run's log, each failed entry with the tests in
# it that failed.
failed_tests() {
  local log=Testing/Temporary/LastTest.log
  [ -f "$log" ] || return 0
  awk '
    /^[0-9]+\/[0-9]+ Test: / { entry = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", entry); failed = ""; running = ""; next }
    /^\[ RUN      \] / { running = $4; next }
    /^\[       OK \] / { running = ""; next }
    /^\[  FAILED  \] [^ ]+ \(/ { failed = failed " " $4; running = ""; next }
    /^\[  SKIPPED \] [^ ]+ \(/ { running = ""; next }
    /^Test Failed\./ {
      if (running != "") failed = failed " " running " (did not finish)"
      if (failed != "") print "  " entry ":" failed
      else print "  " entry
    }
  ' "$log"
}

ctest --output-on-failure -j "${PLEXA_TEST_JOBS:-$(nproc)}" "$@" && exit 0
echo
echo "== Running the failed tests once more, one at a time =="
ctest --rerun-failed --output-on-failure
status=$?
if [ $status -ne 0 ]; then
  echo
  echo "== Failed in the second run =="
  failed_tests
fi
exit $status
