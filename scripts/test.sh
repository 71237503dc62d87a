#!/usr/bin/env bash
# Installs the packages, builds, lints the QML and runs every test through
# CTest (GUI tests need a display, so CTest runs under a virtual X server).
# Before CTest: the tests without a display and the fuzz targets under the
# sanitizers (scripts/test-sanitize.sh, in build-asan/ and build-fuzz/).
# VANTORO_PACKAGE_TEST=1 (or CI=true, as root) also installs the Debian
# packages on a fresh Debian 12 root and starts them there
# (scripts/package-test.sh, two to four minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
status=0
# qmllint over every QML module: fails on a warning that is not listed as known.
python3 scripts/check-qmllint.py "$BUILD_DIR" || status=1
bash scripts/test-sanitize.sh || status=1
if [ "${VANTORO_PACKAGE_TEST:-0}" = "1" ] || { [ "${CI:-}" = "true" ] && [ "$(id -u)" -eq 0 ]; }; then
  bash scripts/package-test.sh || status=1
fi
# CTest last, so its summary closes the output.
xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" --timeout 300 || status=1
exit "$status"
