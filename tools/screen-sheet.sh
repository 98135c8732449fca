#!/usr/bin/env bash
# Renders every screen of the game offscreen at one screen size and tiles them into one contact
# sheet: start menu, character choice, bid, trade, tax, results (won, lost, exchange), gift
# wheel, video stand-in, stats, settings, rating, pay day, home empty and full.
#   tools/screen-sheet.sh [WxH] [OUT.png] [-- extra game flags, e.g. --lang de]
# Default 1080x1920 into /tmp/screens-WxH.png; the single shots stay in /tmp/screens-WxH-PID/.
# Uses $BUILD_DIR (default out/release), building the game and the tiler there when needed;
# TT_GAME picks another game binary (an older build, to compare).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/out/release}
size=${1:-1080x1920}
out=${2:-/tmp/screens-$size.png}
dir=/tmp/screens-$size-$$
shift $(($# > 2 ? 2 : $#))
[ "${1:-}" = "--" ] && shift
extra=("$@")

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
game=${TT_GAME:-$build/tickertycoon}
[ -n "${TT_GAME:-}" ] || cmake --build "$build" --target tickertycoon >/dev/null
cmake --build "$build" --target tt_screen_sheet >/dev/null

mkdir -p "$dir"
full=""
for k in realestate:12 boat:8 plane:6 car:10 house:8; do
  full+=" --pref-str ${k%%:*}=$(printf '1%.0s' $(seq "${k##*:}"))"
done

toResult='wait-until-scene Gameplay 4
wait-until-visible PlayButton 3
wait 0.5
tap-ui PlayButton
wait-until-visible TaxStopButton 3
wait 1.5'
toGift="$toResult
tap-ui TaxStopButton
wait-until-visible ResultPanel 8
wait 2.1
tap-ui continueButtonObject"
toMenu='wait-until-scene Gameplay 4
wait-until-visible PlayButton 3
wait 1'

# name | game flags | script (each ends on the screen to take)
shots=(
  "01-start|--pref-int firstrun=1 --pref-int level=9 --pref-int weekday=4 --pref-str longmoney=25000|$toMenu"
  "02-choice||wait-until-scene ChooseCharacter 3
wait 1"
  "03-bid|--pref-int firstrun=1 --pref-int level=4 --pref-str longmoney=1000|$toMenu
tap-ui PlayButton
wait-until-visible BidHalf 3
wait 1.5"
  "04-trade|--pref-int firstrun=1 --pref-int level=1|$toMenu
tap-ui PlayButton
wait 3"
  "05-tax|--pref-int firstrun=1 --pref-int level=3 --pref-str longmoney=1000|$toResult"
  "06-won|--pref-int firstrun=1 --pref-int level=3 --pref-str longmoney=1000|$toResult
tap-ui TaxStopButton
wait-until-visible ResultPanel 8
wait 2.5"
  "07-lost|--pref-int firstrun=1 --pref-int level=1|$toMenu
tap-ui PlayButton
wait-until-visible ResultPanel 120
wait 2.5"
  "08-exchange|--pref-int firstrun=1 --pref-int level=5|$toMenu
tap-ui PlayButton
wait-until-visible EuroText 3
wait 1.5"
  "09-gift|--pref-int firstrun=1 --pref-int level=3 --pref-str longmoney=1000 --pref-int gift=80|$toGift
wait-until-visible openGiftButton 4
wait 0.5"
  "10-video|--pref-int firstrun=1 --pref-int level=3 --pref-str longmoney=1000 --pref-int gift=80|$toGift
wait-until-visible openGiftButton 4
wait 0.5
tap-ui openGiftButton
wait 2"
  "11-stats|--pref-int firstrun=1 --pref-int level=9 --pref-str realestate=11|$toMenu
tap-ui StatsButton
wait 1.5"
  "12-settings|--pref-int firstrun=1 --pref-int level=9|$toMenu
tap-ui SettingsButton
wait 1"
  "13-rating|--pref-int firstrun=1 --pref-int level=9|$toMenu
tap-ui SettingsButton
wait 1
tap-ui RateUsButton
wait 1.5"
  "14-payday|--pref-int firstrun=1 --pref-int level=3 --pref-int weekday=5 --pref-str longmoney=1000 --pref-str realestate=1|$toGift
wait-until-visible GiftPanel 3
wait 1.1
tap-ui continueButton
wait-until-visible RentPanel 4
wait 1.5"
  "15-home-empty|--pref-int firstrun=1 --pref-int level=2|$toMenu
tap-ui HomeButton
wait-until-scene Home 4
wait 2"
  "16-home-full|--pref-int firstrun=1 --pref-int level=2 $full --pref-int carselected=7|$toMenu
tap-ui HomeButton
wait-until-scene Home 4
wait 2"
)

pids=()
for entry in "${shots[@]}"; do
  name=${entry%%|*}
  rest=${entry#*|}
  flags=${rest%%|*}
  script=${rest#*|}
  printf '%s\nscreenshot %s\n' "$script" "$dir/$name.png" >"$dir/$name.tts"
  # shellcheck disable=SC2086
  SDL_AUDIODRIVER=dummy "$game" --offscreen --window "$size" --seed 11 --data-dir "$dir/$name.data" \
    $flags "${extra[@]}" --script "$dir/$name.tts" >"$dir/$name.log" 2>&1 &
  pids+=($!)
  # A few at a time: each renders on the CPU.
  if [ ${#pids[@]} -ge 4 ]; then
    wait "${pids[0]}" || echo "a shot failed: see $dir/*.log" >&2
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || echo "a shot failed: see $dir/*.log" >&2; done

w=${size%x*}
factor=$((w >= 1000 ? 4 : 2))
"$build/tt_screen_sheet" "$out" 6 "$factor" "$dir"/*.png
