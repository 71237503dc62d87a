#!/usr/bin/env bash
# Installs the packages, builds, and starts Vantoro.
# The development server (tools/devserver) is started on 127.0.0.1:8808 first
# when nothing listens there yet, and stopped when the app exits.
# VANTORO_NO_DEVSERVER=1 skips it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
DEVSERVER_PORT=8808

if [ "${VANTORO_NO_DEVSERVER:-0}" != "1" ] && ! (exec 3<>"/dev/tcp/127.0.0.1/$DEVSERVER_PORT") 2>/dev/null; then
  "$BUILD_DIR/bin/vantoro-devserver" --port "$DEVSERVER_PORT" >"$BUILD_DIR/devserver.log" 2>&1 &
  DEVSERVER_PID=$!
  trap 'kill "$DEVSERVER_PID" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    grep -q "listening on" "$BUILD_DIR/devserver.log" 2>/dev/null && break
    sleep 0.1
  done
  echo "development server: http://127.0.0.1:$DEVSERVER_PORT (log: $BUILD_DIR/devserver.log)"
fi

"$BUILD_DIR/bin/vantoro" "$@"
