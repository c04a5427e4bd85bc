#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every
# suite: the ctest tests, the window tests once more as one process in shuffled
# order, the headless tests of an optimised build, the benchmark smoke run and
# the fuzz run. The last line sums them up.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWELDER_SANITIZE=ON
cmake --build build/test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

passed=0
failed=0
# Adds the counts of ctest's closing line ("... N tests failed out of T"); a run
# that ends without one counts as one failure.
count_ctest() {
  local line
  line=$(grep -E "tests passed, [0-9]+ tests? failed out of [0-9]+" "$1" | tail -n 1 || true)
  if [ -z "$line" ]; then
    failed=$((failed + 1))
    return
  fi
  local f t
  f=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  t=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  passed=$((passed + t - f))
  failed=$((failed + f))
}
# Counts one command as one test.
count_run() {
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 600 | tee build/test/ctest.log || true
count_ctest build/test/ctest.log
if [ -x build/test/tests/gui_tests ]; then
  # Every window test in one process, in any order: none may depend on another's leftovers.
  count_run env QT_QPA_PLATFORM=offscreen build/test/tests/gui_tests --gtest_shuffle --gtest_brief=1
fi
if [ -x build/test/bench/tarnwelder_bench ]; then
  # The benchmarks must run; their figures come from an optimised build (scripts/bench.sh).
  count_run build/test/bench/tarnwelder_bench --benchmark_min_time=0.01 > /dev/null
fi
if [ -x build/test/bench/tarnwelder_gui_bench ]; then
  count_run env QT_QPA_PLATFORM=offscreen build/test/bench/tarnwelder_gui_bench --benchmark_min_time=0.01 > /dev/null
fi
# The headless tests once more as the program is optimised (Release, no sanitizer):
# an optimiser fault that the sanitizer build hides shows here.
cmake -S . -B build/release-tests -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWELDER_BUILD_GUI=OFF \
  -DTARNWELDER_BUILD_BENCH=OFF
cmake --build build/release-tests -j "$jobs"
ctest --test-dir build/release-tests --output-on-failure -j "$jobs" --timeout 600 | tee build/release-tests/ctest.log || true
count_ctest build/release-tests/ctest.log
if [ -f tests/fuzz/CMakeLists.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWELDER_FUZZ=ON \
    -DTARNWELDER_BUILD_GUI=OFF -DTARNWELDER_BUILD_BENCH=OFF -DTARNWELDER_BUILD_TESTS=OFF
  cmake --build build/fuzz -j "$jobs"
  ctest --test-dir build/fuzz --output-on-failure -L fuzz --timeout 300 | tee build/fuzz/ctest.log || true
  count_ctest build/fuzz/ctest.log
fi
echo "Summary: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
