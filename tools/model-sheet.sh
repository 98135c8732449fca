#!/usr/bin/env bash
# Renders every catalogue item's model into one contact-sheet PNG, offscreen.
#   tools/model-sheet.sh [out.png]      (default /tmp/model-sheet.png)
# Builds tt_model_sheet in $BUILD_DIR (default build-sheet next to this repo's CMakeLists.txt).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-sheet}
out=${1:-/tmp/model-sheet.png}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTT_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target tt_model_sheet
SDL_VIDEODRIVER=offscreen "$build/tt_model_sheet" --out "$out"
