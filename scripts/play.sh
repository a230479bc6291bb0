#!/usr/bin/env bash
# Installs what is missing, builds Talvoran and starts it. With --build-only it stops after the
# build (the test script builds the game this way too).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play
# A build folder of its own, every option set: whatever the test build left behind in build/
# does not matter here.
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DTALVORAN_WERROR=ON -DTALVORAN_SANITIZE=OFF \
      -DTALVORAN_TESTS=OFF -DTALVORAN_BENCH=OFF
cmake --build build-play -j"$(nproc)" --target talvoran
[ "${1:-}" = --build-only ] && exit 0
exec build-play/bin/talvoran
