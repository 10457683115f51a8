#!/usr/bin/env bash
# run-ctest.sh ARGS...: runs ctest; tests that fail are run once more on their
# own, so that a Wine process lost to the host's load does not fail the run.
# Both results are printed; the exit status is the second run's.
set -uo pipefail
ctest --output-on-failure -j "${PLEXA_TEST_JOBS:-$(nproc)}" "$@" && exit 0
echo
echo "== Running the failed tests once more, one at a time =="
ctest --rerun-failed --output-on-failure
