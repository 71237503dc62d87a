#!/usr/bin/env bash
# Installs what is missing, builds what the app needs, and starts Vantoro.
# Packages are installed only when one of scripts/install-deps.sh's list is
# missing, and only the program and the development server are built (tests
# and benchmarks are scripts/test.sh's). The development server
# (tools/devserver) is started on 127.0.0.1:8808 first when nothing listens
# there yet, and stopped when the app exits. VANTORO_NO_DEVSERVER=1 skips it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
DEVSERVER_PORT=8808
say() { echo "run.sh: $*"; }

if ! missing=$(bash scripts/install-deps.sh --check); then
  say "$missing; installing them (apt-get)"
  bash scripts/install-deps.sh --missing
fi

first=0
[ -x "$BUILD_DIR/bin/vantoro" ] || first=1
if [ "$first" = 1 ]; then
  say "first start: configuring and building vantoro and vantoro-devserver into $BUILD_DIR/" \
    "on $(nproc) cores (several minutes without a compiler cache); later starts rebuild only what changed"
fi
mkdir -p "$BUILD_DIR"
LOG="$BUILD_DIR/run-build.log"
started=$(date +%s)
# The first build shows its progress; later ones only a failure.
if [ "$first" = 1 ]; then
  set +e
  bash scripts/build.sh vantoro vantoro-devserver 2>&1 | tee "$LOG"
  status=${PIPESTATUS[0]}
  set -e
else
  status=0
  bash scripts/build.sh vantoro vantoro-devserver >"$LOG" 2>&1 || status=$?
fi
if [ "$status" -ne 0 ]; then
  tail -40 "$LOG"
  say "the build failed (whole log: $LOG)"
  exit 1
fi
took=$(($(date +%s) - started))
if [ "$first" = 1 ] || [ "$took" -ge 5 ]; then
  say "build took ${took} s (log: $LOG)"
fi

if [ "${VANTORO_NO_DEVSERVER:-0}" != "1" ] && ! (exec 3<>"/dev/tcp/127.0.0.1/$DEVSERVER_PORT") 2>/dev/null; then
  "$BUILD_DIR/bin/vantoro-devserver" --port "$DEVSERVER_PORT" >"$BUILD_DIR/devserver.log" 2>&1 &
  DEVSERVER_PID=$!
  trap 'kill "$DEVSERVER_PID" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    grep -q "listening on" "$BUILD_DIR/devserver.log" 2>/dev/null && break
    sleep 0.1
  done
  say "development server: http://127.0.0.1:$DEVSERVER_PORT (log: $BUILD_DIR/devserver.log)"
fi

"$BUILD_DIR/bin/vantoro" "$@"
