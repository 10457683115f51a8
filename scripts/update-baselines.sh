#!/usr/bin/env bash
# Paints every gallery chart that has a baseline picture and writes it into
# tests/baseline/ in place of the old one (ctest args pass through, e.g.
# -R BarsGallery). Look at every picture that changed (git status
# tests/baseline) before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
PLEXA_UPDATE_BASELINES=1 bash scripts/test.sh -R 'Gallery' "$@" || status=$?
echo
echo "Baselines that changed (look at each before committing):"
git status --short -- tests/baseline
exit $status
