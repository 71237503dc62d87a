#!/usr/bin/env bash
# Installs the packages, builds, and starts Vantoro.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
exec "$BUILD_DIR/bin/vantoro" "$@"
