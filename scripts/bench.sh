#!/usr/bin/env bash
# Optimised build of the benchmarks, then runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWELDER_BUILD_GUI=OFF -DTARNWELDER_BUILD_TESTS=OFF
cmake --build build/bench --target tarnwelder_bench
build/bench/bench/tarnwelder_bench "$@"
