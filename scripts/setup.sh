#!/usr/bin/env bash
# Installs what the build, the program and the tests need from Debian 12. Idempotent: when every
# package is already there it only checks and returns.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config git ca-certificates
  # Qt 6 and what its CMake files expect
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libvulkan-dev
  # fonts metric-compatible with Arial and Tahoma
  fonts-liberation fonts-dejavu-core
  # help file: compiler and reader
  fp-utils libchm-dev libchm-bin
  # tests, benchmarks, fuzzing
  libbenchmark-dev clang libclang-rt-14-dev xvfb xauth xdotool imagemagick x11-utils
  poppler-utils appstream desktop-file-utils
  # the screen-reader checks: the accessibility bus, a session bus and Python's AT-SPI client
  at-spi2-core dbus python3-pyatspi
  # the golden-output test of hearthwise-calc
  python3
  # the Debian package: its dependency scan and its check
  file dpkg-dev lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: run as root to install: ${missing[*]}" >&2; exit 1; }
  SUDO=sudo
fi
echo "setup: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
