#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite twice: once in a normal build and
# once with AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=$(nproc)
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "== release build"
cmake -S . -B out/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_WERROR=ON >/dev/null
cmake --build out/release -j "$jobs"
(cd out/release && ctest --output-on-failure -j "$jobs" --timeout 600)

echo "== sanitizer build"
cmake -S . -B out/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTT_SANITIZE=ON -DTT_BENCH=OFF -DTT_WERROR=ON >/dev/null
cmake --build out/asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ -f tests/lsan.supp ]; then export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0; fi
(cd out/asan && ctest --output-on-failure -j "$jobs" --timeout 1200)
echo "== all tests passed"
