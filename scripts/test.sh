#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Xvfb and Wine.
# Exit status is ctest's (see run-ctest.sh). Safe to run again.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages $BASE_PACKAGES
configure_and_build
make_prefix

cd "$BUILD_DIR"
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$ROOT/scripts/with-wine.sh" "$ROOT/scripts/run-ctest.sh" "$@"
