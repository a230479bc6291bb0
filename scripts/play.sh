#!/usr/bin/env bash
# Installs what is missing, builds Talvoran and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTALVORAN_TESTS=OFF -DTALVORAN_BENCH=OFF
cmake --build build -j"$(nproc)" --target talvoran
exec build/bin/talvoran
