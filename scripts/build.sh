#!/usr/bin/env bash
# Configures (once) and builds into build/: everything, or only the targets
# named on the command line (build.sh vantoro vantoro-devserver).
# BUILD_DIR, BUILD_TYPE (Release) and CMAKE_ARGS (more -D options, used when
# the folder is configured) choose another build, e.g. the sanitizer build of
# scripts/test-sanitize.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
JOBS="${JOBS:-$(nproc)}"
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  # shellcheck disable=SC2086 # CMAKE_ARGS is a list of options
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" ${CMAKE_ARGS:-}
fi
# Ninja's dependency file for AUTOMOC misses headers that a re-glob adds, so
# let the moc step look again each build (it only reruns moc where needed).
rm -f "$BUILD_DIR"/src/vantoro-app_autogen/timestamp
TARGETS=()
for t in "$@"; do TARGETS+=(--target "$t"); done
cmake --build "$BUILD_DIR" -j "$JOBS" "${TARGETS[@]}"
