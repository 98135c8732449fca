#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game in a 540 x 960 window.
# Any argument is passed to the game (--window WxH, --fullscreen, --data-dir DIR, ...).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B out/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DTT_BENCH=OFF >/dev/null
cmake --build out/play --target tickertycoon -j "$(nproc)"
exec out/play/tickertycoon "$@"
