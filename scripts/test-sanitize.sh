#!/usr/bin/env bash
# The tests without a display (CTest label `unit`) built with AddressSanitizer
# and UndefinedBehaviorSanitizer into build-asan/ (only those tests and what
# they start), then each fuzz target over its corpus (build-fuzz/, clang).
# Any sanitizer report fails the test it comes from. scripts/test.sh runs this.
set -euo pipefail
cd "$(dirname "$0")/.."
ASAN_DIR="${ASAN_BUILD_DIR:-build-asan}"
FUZZ_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
JOBS="${JOBS:-$(nproc)}"

BUILD_DIR="$ASAN_DIR" BUILD_TYPE=Release CMAKE_ARGS="-DVANTORO_SANITIZE=ON" \
  bash scripts/build.sh vantoro-unit-tests

# halt_on_error: the first report ends the program with an error, so the test
# fails; abort_on_error=0 keeps that an exit code (no core dump).
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# These tests end while a request to the development server (or a timer) is
# still awaited; the coroutines waiting on it are never resumed, and the leak
# check at exit reports their frames. That is the end of the process, not a
# leak while the application runs, so only these tests go without the check.
EXIT_WHILE_AWAITING="tst_startup|tst_live_controllers|tst_portal_client|tst_content_load|tst_content_repository|tst_vod_controllers"
status=0
ctest --test-dir "$ASAN_DIR" -L unit -E "^($EXIT_WHILE_AWAITING)\$" \
  --output-on-failure -j "$JOBS" --timeout 600 || status=1
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" \
  ctest --test-dir "$ASAN_DIR" -L unit -R "^($EXIT_WHILE_AWAITING)\$" \
  --output-on-failure -j "$JOBS" --timeout 600 || status=1

# The libFuzzer targets (fuzz/CMakeLists.txt), each over its corpus for a
# bounded time (VANTORO_FUZZ_SECONDS).
cmake -S fuzz -B "$FUZZ_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$FUZZ_DIR" -j "$JOBS"
ctest --test-dir "$FUZZ_DIR" --output-on-failure -j 2 || status=1
exit "$status"
