#!/usr/bin/env bash
# Installs every Debian 12 package needed to build, run and test Vantoro.
# Safe to run more than once.
#   install-deps.sh            apt-get update, then install the whole list
#   install-deps.sh --check    print the packages of the list that are not
#                              installed; exit 1 when there are any
#   install-deps.sh --missing  install only those (nothing, not even
#                              apt-get update, when all are there)
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-svg-dev qt6-5compat-dev qt6-lottie-dev qt6-httpserver-dev qt6-websockets-dev
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  libqt6sql6-sqlite libqt6opengl6-dev libgl-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qt5compat-graphicaleffects qml6-module-qt-labs-lottieqt
  qml6-module-qttest qml6-module-qtquick-dialogs qml6-module-qt-labs-platform qml6-module-qt-labs-folderlistmodel
  qml6-module-qtquick-shapes qml6-module-qtqml-models qml6-module-qt-labs-settings
  # QtQml's qmldir and type descriptions (Connections, Timer, the Qt enums):
  # the types are built into libQt6Qml, but qmllint reads them from here.
  qml6-module-qtqml
  qcoro-qt6-dev libmpv-dev libsimdjson-dev zlib1g-dev liblzma-dev
  fonts-roboto fonts-lohit-deva fonts-tlwg-loma-otf ffmpeg xvfb xauth python3 ccache libgl1-mesa-dri libglx-mesa0
  librsvg2-bin appstream desktop-file-utils debootstrap xdotool x11-utils
)

# The packages of the list that dpkg does not report as installed.
missing_packages() {
  local installed
  installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
    awk '$NF == "installed" && $(NF-1) == "ok" { print $1 }' || true)
  for p in "${PACKAGES[@]}"; do
    grep -qxF "$p" <<<"$installed" || echo "$p"
  done
}

case "${1:-}" in
  --check | --missing)
    mapfile -t MISSING < <(missing_packages)
    if [ "${#MISSING[@]}" -eq 0 ]; then exit 0; fi
    echo "missing packages: ${MISSING[*]}"
    if [ "$1" = "--check" ]; then exit 1; fi
    PACKAGES=("${MISSING[@]}")
    ;;
  "") ;;
  *) echo "usage: $0 [--check | --missing]" >&2; exit 2 ;;
esac

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${PACKAGES[@]}"
