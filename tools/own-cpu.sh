#!/usr/bin/env bash
# The game's own CPU per frame, apart from the GL driver's: runs a --bench-frames N recipe
# under perf record, sampling only while the game measures frames (it opens and closes perf's
# window through ENGINE_PERF_CONTROL, from its second measured frame on), and splits the
# CPU-clock samples between the game binary and everything else (driver, its JIT code,
# libraries, kernel). Prints the median of three runs.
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
  [ "${args[$i]}" = --bench-frames ] && frames=${args[$((i + 1))]}
done
[ -n "$frames" ] && [ "$frames" -ge 2 ] || { echo "the recipe has no --bench-frames N (N >= 2)" >&2; exit 2; }
period_ns=100000  # one sample per 0.1 ms of CPU, on every thread
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkfifo "$tmp/ctl" "$tmp/ack"

# Prints "<ms in the game binary> <ms in all>" per measured frame of one run.
run() {
  local d
  d=$(mktemp -d -p "$tmp")
  ENGINE_PERF_CONTROL="$tmp/ctl" SDL_AUDIODRIVER=dummy perf record -q -D -1 --control "fifo:$tmp/ctl,$tmp/ack" \
    -e cpu-clock -c "$period_ns" -o "$tmp/p.data" -- "$game" --data-dir "$d" "${args[@]}" >"$tmp/out" 2>/dev/null || true
  grep -q '^BENCH' "$tmp/out" || { echo "the run gave no BENCH line" >&2; exit 1; }
  perf report -i "$tmp/p.data" --stdio --sort dso -n 2>/dev/null |
    awk -v bin="$(basename "$game")" -v p="$period_ns" -v n=$((frames - 1)) \
      '/^ *[0-9.]+%/ {all += $2; if ($3 == bin) own += $2} END {printf "%.4f %.4f\n", own * p / 1e6 / n, all * p / 1e6 / n}'
}
for k in 1 2 3; do run; done >"$tmp/runs"
own=$(cut -d' ' -f1 "$tmp/runs" | sort -g | tr '\n' ' ')
all=$(cut -d' ' -f2 "$tmp/runs" | sort -g | sed -n 2p)
read -r o1 o2 o3 <<<"$own"
awk -v o1="$o1" -v o2="$o2" -v o3="$o3" -v all="$all" -v n=$((frames - 1)) 'BEGIN {
  printf "OWNCPU own_ms_per_frame=%.3f (runs %.3f %.3f %.3f) all_ms_per_frame=%.3f driver_and_libraries_share=%.1f%% frames=%d\n",
         o2, o1, o2, o3, all, (all > 0 ? 100 * (all - o2) / all : 0), n
}'
