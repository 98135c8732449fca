#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need. Idempotent:
# does nothing when everything is present; runs apt-get update once otherwise.
set -eu
pkgs=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libgles-dev libegl-dev libgl1-mesa-dri
  libfmt-dev libglm-dev libtweeny-dev libsqlite3-dev nlohmann-json3-dev libstb-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb linux-perf
)
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
