#!/usr/bin/env bash
# Installs what is missing, builds the game as the play script does, builds everything with
# warnings as errors and runs every test, then runs the tests once more in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, and fuzzes the saved-game reader for a fixed
# number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)

# The play command, short of starting the game.
scripts/play.sh --build-only

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORAN_WERROR=ON -DTALVORAN_SANITIZE=OFF \
      -DTALVORAN_TESTS=ON -DTALVORAN_BENCH=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTALVORAN_WERROR=ON -DTALVORAN_SANITIZE=ON \
      -DTALVORAN_TESTS=ON -DTALVORAN_BENCH=OFF
cmake --build build-asan -j"$jobs" --target talvoran_tests talvoran-headless
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -E sdl_window

# libFuzzer comes with clang only: the fuzz target has a tree of its own.
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORAN_WERROR=ON \
      -DTALVORAN_SANITIZE=OFF -DTALVORAN_TESTS=ON -DTALVORAN_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target spielstand_fuzz
ctest --test-dir build-fuzz --output-on-failure -R '^spielstand_fuzz$'
