#!/usr/bin/env bash
# own-display.sh CMD...: runs CMD with an X server of its own (DISPLAY set to
# it) and returns CMD's status. The tests that move the keyboard focus run this
# way, on a Wine desktop of their own as well: the X server's input focus and
# the desktop's foreground window are then theirs alone, whatever the other
# test programs running beside them activate.
set -uo pipefail

dispfile=$(mktemp)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -f "$dispfile"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dispfile" </dev/null >/dev/null 2>&1 &
xvfb=$!
# The server writes its display number once it accepts connections.
for _ in $(seq 200); do
  grep -q '^[0-9][0-9]*$' "$dispfile" 2>/dev/null && break
  kill -0 "$xvfb" 2>/dev/null || { echo "own-display: the X server did not start" >&2; exit 2; }
  sleep 0.05
done
display=$(head -n1 "$dispfile")
if [ -z "$display" ]; then
  echo "own-display: no display number from the X server" >&2
  exit 2
fi
DISPLAY=":$display" "$@"
