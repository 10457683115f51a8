#!/bin/sh
# split-debug.sh OBJCOPY LINK-COMMAND...: links as the command says, then moves
# the debug information of the linked file (the one after -o) to <file>.debug
# beside it and leaves a debug link to it in the file (see ship.cmake).
objcopy=$1
shift
"$@" || exit $?
out=
prev=
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
if [ -z "$out" ]; then
  echo "split-debug.sh: no -o in the link command" >&2
  exit 1
fi
"$objcopy" --only-keep-debug "$out" "$out.debug" || exit $?
"$objcopy" --strip-debug --strip-unneeded --add-gnu-debuglink="$out.debug" "$out" || { rm -f "$out"; exit 1; }
