#!/usr/bin/env bash
# Installs what is missing, builds the program and installs it with its example
# works and desktop entry under a prefix (default ~/.local): bash scripts/install.sh [prefix]
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="${1:-$HOME/.local}"
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWELDER_BUILD_TESTS=OFF -DTARNWELDER_BUILD_BENCH=OFF
cmake --build build/release --target tarnwelder
cmake --install build/release --prefix "$prefix"
