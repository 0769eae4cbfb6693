#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to grimstake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIM_BUILD_TESTS=OFF -DGRIM_BUILD_BENCH=OFF
cmake --build build --target grimstake grim_assets
exec build/app/grimstake "$@"
