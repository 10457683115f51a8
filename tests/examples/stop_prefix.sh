#!/usr/bin/env bash
# stop_prefix.sh PREFIX: ends the wineserver of a prefix fresh_prefix.sh made.
export WINEPREFIX=$1
wineserver -k >/dev/null 2>&1
echo "prefix stopped: $1"
