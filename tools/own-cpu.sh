#!/usr/bin/env bash
# The game's own CPU per frame, apart from the GL driver's: runs a --bench-frames N recipe
# twice under perf record (N/2 frames, then N), counts the CPU-clock samples that fall in the
# game binary and in everything else (driver, its JIT code, libraries, kernel), and divides the
# difference between the two runs by N/2, so start-up and the frames before --bench-after drop
# out while the frames measured stay those of the recipe.
#   tools/own-cpu.sh SCENE                 (a scene of bench/scenes.sh, offscreen)
#   tools/own-cpu.sh -- ARG ...            (the game's own arguments; give --bench-frames N)
# TT_GAME picks the game binary (default out/release/tickertycoon).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=${TT_GAME:-$root/out/release/tickertycoon}
command -v perf >/dev/null || { echo "perf is missing (scripts/install-deps.sh)" >&2; exit 2; }
if [ "${1:-}" = "--" ]; then
  shift
  args=("$@")
else
  [ $# -eq 1 ] || { echo "usage: $0 SCENE | -- GAME-ARGS" >&2; exit 2; }
  read -r -a args <<<"--offscreen $("$root/bench/scenes.sh" --args "$1")"
fi
frames=""
for ((i = 0; i < ${#args[@]}; ++i)); do
  [ "${args[$i]}" = --bench-frames ] && frames=${args[$((i + 1))]} && unset 'args[i]' 'args[i+1]'
done
[ -n "$frames" ] || { echo "the recipe has no --bench-frames N" >&2; exit 2; }
args=("${args[@]}")
period_ns=100000  # one sample per 0.1 ms of CPU, on every thread
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Prints "<samples in the game binary> <all samples>" of one run of n frames.
count() {
  local n=$1 d
  d=$(mktemp -d -p "$tmp")
  SDL_AUDIODRIVER=dummy perf record -q -e cpu-clock -c "$period_ns" -o "$tmp/p.data" -- \
    "$game" --data-dir "$d" "${args[@]}" --bench-frames "$n" >"$tmp/out" 2>/dev/null || true
  grep -q '^BENCH' "$tmp/out" || { echo "the run gave no BENCH line" >&2; exit 1; }
  perf report -i "$tmp/p.data" --stdio --sort dso -n 2>/dev/null |
    awk -v bin="$(basename "$game")" '/^ *[0-9.]+%/ {all += $2; if ($3 == bin) own += $2} END {print own + 0, all + 0}'
}
half=$((frames / 2))
read -r own1 all1 < <(count "$half")
read -r own2 all2 < <(count $((2 * half)))
awk -v o1="$own1" -v a1="$all1" -v o2="$own2" -v a2="$all2" -v n="$half" -v p="$period_ns" 'BEGIN {
  own = (o2 - o1) * p / 1e6 / n; all = (a2 - a1) * p / 1e6 / n
  printf "OWNCPU own_ms_per_frame=%.3f all_ms_per_frame=%.3f driver_and_libraries_share=%.1f%% frames=%d\n",
         own, all, (all > 0 ? 100 * (all - own) / all : 0), n
}'
