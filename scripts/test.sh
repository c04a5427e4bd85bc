#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWELDER_SANITIZE=ON
cmake --build build/test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 600
if [ -x build/test/bench/tarnwelder_bench ]; then
  # The benchmarks must run; their figures come from an optimised build (scripts/bench.sh).
  build/test/bench/tarnwelder_bench --benchmark_min_time=0.01 > /dev/null
fi
if [ -x build/test/bench/tarnwelder_gui_bench ]; then
  QT_QPA_PLATFORM=offscreen build/test/bench/tarnwelder_gui_bench --benchmark_min_time=0.01 > /dev/null
fi
if [ -f tests/fuzz/CMakeLists.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWELDER_FUZZ=ON \
    -DTARNWELDER_BUILD_GUI=OFF -DTARNWELDER_BUILD_BENCH=OFF -DTARNWELDER_BUILD_TESTS=OFF
  cmake --build build/fuzz -j "$jobs"
  ctest --test-dir build/fuzz --output-on-failure -L fuzz --timeout 300
fi
