#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWELDER_BUILD_TESTS=OFF -DTARNWELDER_BUILD_BENCH=OFF
cmake --build build/release --target tarnwelder
exec build/release/src/app/tarnwelder
