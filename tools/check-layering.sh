#!/usr/bin/env bash
# Keeps the include arrows of the source tree pointing down:
#   engine/ knows no game folder and no game name; only its backend folders see SDL or GL;
#   game folders never include SDL or GL, nor an engine backend; services/ includes no game
#   folder; core/ includes no trading, wealth, bonus, autoplay or scenes; trading/ and wealth/
#   do not include each other (nor bonus/ or autoplay/); a bonus game never includes another
#   bonus game; autoplay/ (the bot, which plays the whole game) is included by scenes/ only;
#   nothing but main.cpp includes scenes/.
set -u
src=${1:-$(dirname "$0")/../src}
cd "$src" || exit 2
fail=0
report() { echo "layering: $1"; fail=1; }

while IFS= read -r line; do report "engine includes a game folder: $line"; done < <(
  grep -rnE '#include\s*"(core|services|trading|wealth|bonus|scenes)/' engine)

while IFS= read -r line; do report "SDL/GL outside an engine backend: $line"; done < <(
  grep -rnE '#include\s*[<"](SDL|GLES|EGL|GL/)' --include='*.h' --include='*.cpp' . |
  grep -vE '^\./engine/(platform/sdl|render/gles3|render/null)/')

# What a game folder may not include: "folder:forbidden|forbidden".
for rule in "services:core|trading|wealth|bonus|autoplay|scenes" "core:trading|wealth|bonus|autoplay|scenes" \
            "trading:wealth|bonus|autoplay|scenes" "wealth:trading|bonus|autoplay|scenes" "bonus:autoplay|scenes"; do
  dir=${rule%%:*}
  [ -d "$dir" ] || continue
  while IFS= read -r line; do report "$dir includes ${line#*#include }: $line"; done < <(
    grep -rnE "#include\s*\"(${rule#*:})/" "$dir")
done

while IFS= read -r line; do report "game code includes an engine backend: $line"; done < <(
  grep -rnE '#include\s*"engine/(platform/sdl|render/gles3|render/null)/' --include='*.h' --include='*.cpp' . |
  grep -vE '^\./(engine/|main\.cpp)')

while IFS= read -r line; do report "game name inside engine/: $line"; done < <(
  grep -rniE 'ticker|tycoon' engine)

# bonus/shell is what every bonus game shares; a game may include it and itself only, and the
# shell includes no game.
if [ -d bonus ]; then
  for dir in bonus/*/; do
    game=$(basename "$dir")
    if [ "$game" = shell ]; then
      while IFS= read -r line; do report "bonus/shell includes a bonus game: $line"; done < <(
        grep -rnE '#include\s*"bonus/[^"/]+/' "$dir" | grep -v '"bonus/shell/')
      continue
    fi
    while IFS= read -r line; do report "bonus/$game includes another bonus game: $line"; done < <(
      grep -rnE '#include\s*"bonus/[^"/]+/' "$dir" | grep -vE "\"bonus/($game|shell)/")
  done
fi

while IFS= read -r line; do report "only main.cpp may include scenes/: $line"; done < <(
  grep -rnE '#include\s*"scenes/' --include='*.h' --include='*.cpp' . | grep -vE '^\./(scenes/|main\.cpp)')

[ $fail -eq 0 ] && echo "layering: ok"
exit $fail
