#!/usr/bin/env bash
# Installs what is missing, builds the game and its run folder, starts the game.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -DPC_BUILD_TESTS=OFF -DPC_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/run/picture-cross
