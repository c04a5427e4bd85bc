#!/usr/bin/env bash
# Installs what is missing on Debian 12 (only that): with no argument what
# building and running the program needs; --test adds the test toolchain
# (clang for the fuzzer, GoogleTest, Google Benchmark, Xvfb); --bench adds
# Google Benchmark.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core)
case "${1:-}" in
  "") ;;
  --test) packages+=(clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth) ;;
  --bench) packages+=(libbenchmark-dev) ;;
  *) echo "usage: $0 [--test | --bench]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
