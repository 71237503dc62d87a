#!/usr/bin/env bash
# Installs every Debian 12 package needed to build, run and test Vantoro.
# Safe to run more than once.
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
  qcoro-qt6-dev libmpv-dev libsimdjson-dev zlib1g-dev
  fonts-roboto fonts-lohit-deva fonts-tlwg-loma-otf ffmpeg xvfb xauth python3 ccache libgl1-mesa-dri libglx-mesa0
)

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${PACKAGES[@]}"
