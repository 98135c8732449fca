#!/usr/bin/env bash
# Installs the build into a fresh folder and runs the game from there: it must find its own
# assets beside it (not the source tree's) and play.
#   check-install.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
out=$(cd / && env -u TT_ASSET_DIR SDL_AUDIODRIVER=dummy "$prefix/bin/tickertycoon" --headless --frames 5 \
      --data-dir "$prefix/data" --lang de 2>&1)
want="assets from $prefix/share/tickertycoon/assets"
if ! grep -qF "$want" <<<"$out"; then
  echo "installed game did not use its own assets; wanted: $want"
  echo "$out" | head -20
  exit 1
fi
echo "install: ok ($want)"
