#!/usr/bin/env bash
# Measures every scene's frame against the floor program, in pairs run one after the other
# (game, floor, game, floor ...), and prints per scene the median CPU per frame of each, the
# median of the pairs' ratios, start-up and peak memory against the floor, and the renderer's
# draws, triangles and kB uploaded per frame.
#   bench/scenes.sh [offscreen|x11] [--runs N] [SCENE ...]
#   bench/scenes.sh --args SCENE     (prints the game's arguments for that scene)
# Scenes: menu choice trade tax result gift home-empty home-full virus theft untangle match
# highest race flip fake sort safe chars style bling shelf settings farm cars city (default: all).
# x11 uses $DISPLAY, or starts an Xvfb of its own when there is none.
# TT_GAME picks the game binary (default out/release/tickertycoon).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=${TT_GAME:-$root/out/release/tickertycoon}
floor=$root/../shared/bench/floor.sh
[ -x "$floor" ] || floor=/work/shared/bench/floor.sh
mode=offscreen
runs=3
scenes=()
print_args=""
while [ $# -gt 0 ]; do
  case $1 in
    offscreen|x11) mode=$1 ;;
    --runs) runs=$2; shift ;;
    --args) print_args=$2; shift ;;
    *) scenes+=("$1") ;;
  esac
  shift
done
[ ${#scenes[@]} -gt 0 ] || scenes=(menu choice trade tax result gift home-empty home-full virus theft untangle match highest race flip fake sort safe chars style bling shelf settings farm cars city)

full=""
for k in realestate:12 boat:8 plane:6 pc:5 car:10 house:8 watch:5 necklace:5 char:11 ring:5 glass:5; do
  full+=" --pref-str ${k%%:*}=$(printf '1%.0s' $(seq "${k##*:}"))"
done
s=$root/bench/scenes
# The game's arguments for each scene; every run starts from a fresh data folder.
recipe() {
  case $1 in
    menu) echo "--seed 11 --pref-int firstrun=1 --bench-after 1 --bench-frames 300" ;;
    settings) echo "--seed 11 --pref-int firstrun=1 --pref-str longmoney=1234567 --script $s/settings.tts --bench-after 3 --bench-frames 300" ;;
    choice) echo "--seed 11 --bench-after 1 --bench-frames 300" ;;
    trade) echo "--seed 11 --pref-int firstrun=1 --pref-int level=4 --autoplay 1 --bench-after 4 --bench-frames 300" ;;
    tax) echo "--pref-int firstrun=1 --pref-int level=3 --seed 11 --script $s/tax.tts --bench-after 5 --bench-frames 200" ;;
    result) echo "--pref-int firstrun=1 --pref-int level=3 --pref-str longmoney=1000 --seed 11 --script $s/result.tts --bench-after 8.9 --bench-frames 90" ;;
    gift) echo "--pref-int firstrun=1 --pref-int level=3 --pref-str longmoney=1000 --pref-int gift=80 --seed 11 --script $s/gift.tts --bench-after 11.5 --bench-frames 120" ;;
    home-empty) echo "--seed 11 --pref-int firstrun=1 --pref-int level=2 --script $s/home.tts --bench-after 5 --bench-frames 300" ;;
    home-full) echo "--seed 11 --pref-int firstrun=1 --pref-int level=2 $full --pref-int houseselected=0 --pref-int carselected=7 --pref-int charselected=2 --script $s/home.tts --bench-after 5 --bench-frames 300" ;;
    virus) echo "--seed 11 --pref-int firstrun=1 --pref-int level=10 --pref-int weekday=4 --pref-str longmoney=1000000 --script $s/virus.tts --bench-after 5 --bench-frames 300" ;;
    theft) echo "--seed 3 --pref-int firstrun=1 --pref-int level=15 --pref-int weekday=4 --pref-str longmoney=1000000 --script $s/theft.tts --bench-after 5 --bench-frames 300" ;;
    untangle) echo "--seed 5 --pref-int firstrun=1 --pref-int level=20 --pref-int weekday=4 --pref-str longmoney=1000000 --script $s/untangle.tts --bench-after 4.5 --bench-frames 300" ;;
    match) echo "--seed 11 --pref-int firstrun=1 --pref-int level=55 --pref-int weekday=4 --pref-str longmoney=1000000 --script $s/match.tts --bench-after 5 --bench-frames 300" ;;
    highest) echo "--seed 11 --pref-int firstrun=1 --pref-int level=50 --pref-int weekday=4 --pref-str longmoney=1000000 --script $s/highest.tts --bench-after 7 --bench-frames 300" ;;
    race) echo "--seed 1 --pref-int firstrun=1 --pref-int level=30 --pref-int weekday=4 --pref-str longmoney=1000000 --script $s/race.tts --bench-after 5 --bench-frames 300" ;;
    flip) echo "--seed 5 --pref-int firstrun=1 --pref-int level=35 --pref-int weekday=4 --pref-str longmoney=1000000 --script $s/flip.tts --bench-after 5 --bench-frames 300" ;;
    fake) echo "--seed 3 --pref-int firstrun=1 --pref-int level=45 --pref-int weekday=4 --pref-str longmoney=1000000 --script $s/fake.tts --bench-after 5 --bench-frames 300" ;;
    sort) echo "--seed 3 --pref-int firstrun=1 --pref-int level=25 --pref-str pc=11000 --pref-int weekday=4 --pref-str longmoney=1000000 --script $s/sort.tts --bench-after 5 --bench-frames 300" ;;
    safe) echo "--seed 3 --pref-int firstrun=1 --pref-int level=40 --pref-str pc=11000 --pref-int weekday=4 --pref-str longmoney=1000000 --script $s/safe.tts --bench-after 5 --bench-frames 300" ;;
    farm) echo "--seed 4 --pref-int firstrun=1 --pref-int level=6 --pref-str btcAmount=2.7 --pref-str longmoney=1000 --script $s/farm.tts --bench-after 8 --bench-frames 300" ;;
    cars) echo "--seed 11 --pref-int firstrun=1 --pref-int level=4 --pref-int review=1 --pref-str longmoney=10000 --script $s/cars.tts --bench-after 9 --bench-frames 300" ;;
    city) echo "--seed 11 --pref-int firstrun=1 --pref-int level=4 --pref-int review=1 --pref-str longmoney=18000 --script $s/city.tts --bench-after 9 --bench-frames 300" ;;
    chars) echo "--seed 11 --pref-int firstrun=1 --pref-int level=4 --pref-int review=1 --pref-str longmoney=10000 --script $s/chars.tts --bench-after 9 --bench-frames 300" ;;
    style) echo "--seed 11 --pref-int firstrun=1 --pref-int level=4 --pref-int review=1 --pref-str longmoney=10000 --script $s/style.tts --bench-after 9 --bench-frames 300" ;;
    bling) echo "--seed 11 --pref-int firstrun=1 --pref-int level=4 --pref-int review=1 --pref-str longmoney=10000 --script $s/bling.tts --bench-after 9 --bench-frames 300" ;;
    shelf) echo "--seed 11 --pref-int firstrun=1 --pref-int level=4 --pref-int review=1 --pref-str longmoney=10000 $full --script $s/shelf.tts --bench-after 9 --bench-frames 300" ;;
    *) echo "unknown scene: $1" >&2; exit 2 ;;
  esac
}

if [ -n "$print_args" ]; then recipe "$print_args"; exit 0; fi

xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; true; }
trap cleanup EXIT
if [ "$mode" = x11 ] && [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "x11 needs a display or Xvfb (scripts/install-deps.sh)" >&2; exit 2; }
  n=$((100 + $$ % 800))
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
fi
gameflag=--offscreen
[ "$mode" = x11 ] && gameflag=""

field() { sed -n "s/.*[ ]$1=\([0-9.]*\).*/\1/p" | tail -1; }
median() { sort -g | awk '{v[NR]=$1} END {if (NR==0) print "nan"; else if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

printf '%-11s %-9s %8s %8s %7s %7s %7s %6s %8s %8s\n' scene mode game_ms floor_ms ratio start mem draws tris up_kB
for scene in "${scenes[@]}"; do
  args=$(recipe "$scene")
  g=() f=() r=() st=() mem=() dr=() tr=() up=()
  for _ in $(seq "$runs"); do
    d=$(mktemp -d)
    # shellcheck disable=SC2086
    out=$(SDL_AUDIODRIVER=dummy "$game" $gameflag --data-dir "$d" $args 2>/dev/null | grep '^BENCH' || true)
    rm -rf "$d"
    fl=$("$floor" "$mode" --frames 300 2>/dev/null)
    gm=$(echo "$out" | field cpu_ms_per_frame_median)
    fm=$(echo "$fl" | field cpu_ms_per_frame)
    [ -n "$gm" ] && [ -n "$fm" ] || { echo "$scene: a run gave no figures" >&2; continue; }
    g+=("$gm") f+=("$fm")
    r+=("$(awk -v a="$gm" -v b="$fm" 'BEGIN{printf "%.3f", a/b}')")
    st+=("$(awk -v a="$(echo "$out" | field startup_ms)" -v b="$(echo "$fl" | field main_to_first_ms)" 'BEGIN{printf "%.3f", a/b}')")
    mem+=("$(awk -v a="$(echo "$out" | field peak_rss_kB)" -v b="$(echo "$fl" | field VmHWM_kB)" 'BEGIN{printf "%.3f", a/b}')")
    dr+=("$(echo "$out" | field draws_per_frame_median)")
    tr+=("$(echo "$out" | field triangles_per_frame_median)")
    up+=("$(echo "$out" | field upload_kB_per_frame_median)")
  done
  [ ${#g[@]} -gt 0 ] || continue
  m() { printf '%s\n' "$@" | median; }
  printf '%-11s %-9s %8.2f %8.2f %6.2fx %6.2fx %6.2fx %6s %8s %8s   ratios: %s\n' "$scene" "$mode" "$(m "${g[@]}")" \
    "$(m "${f[@]}")" "$(m "${r[@]}")" "$(m "${st[@]}")" "$(m "${mem[@]}")" "$(m "${dr[@]}")" "$(m "${tr[@]}")" \
    "$(m "${up[@]}")" "${r[*]}"
done
