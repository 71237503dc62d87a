#!/usr/bin/env bash
# Installs the packages, builds, and runs every test through CTest.
# GUI tests need a display, so CTest runs under a virtual X server.
# VANTORO_PACKAGE_TEST=1 (or CI=true, as root) then also installs the Debian
# packages on a fresh Debian 12 root and starts them there
# (scripts/package-test.sh, two to four minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
# The libFuzzer targets are only built here; fuzz/CMakeLists.txt says how to run them.
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "${JOBS:-$(nproc)}"
if [ "${VANTORO_PACKAGE_TEST:-0}" = "1" ] || { [ "${CI:-}" = "true" ] && [ "$(id -u)" -eq 0 ]; }; then
  bash scripts/package-test.sh
fi
# CTest last, so its summary closes the output.
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" --timeout 300
