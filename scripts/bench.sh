#!/usr/bin/env bash
# Optimised build of the benchmarks, then runs them: the headless ones and the
# main window's free run (offscreen). Arguments go to both binaries.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWELDER_BUILD_TESTS=OFF
cmake --build build/bench --target tarnwelder_bench tarnwelder_gui_bench
build/bench/bench/tarnwelder_bench "$@"
QT_QPA_PLATFORM=offscreen build/bench/bench/tarnwelder_gui_bench "$@"
