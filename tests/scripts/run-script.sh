#!/usr/bin/env bash
# Runs one end-to-end script against the game binary in a fresh data folder.
# The script's "# args:" line gives the extra flags (default: --headless).
#   run-script.sh BINARY SCRIPT OUTDIR
set -eu
bin=$1 script=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
args=$(sed -n 's/^# args: *//p' "$script" | head -n1)
[ -n "$args" ] || args="--headless"
cd "$out"
eval "set -- $args"  # the args line may quote values with spaces
exec "$bin" --data-dir "$out/data" --seed 1 "$@" --script "$script"
