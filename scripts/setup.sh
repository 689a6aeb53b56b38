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
  # translations: lupdate and lrelease, Qt's own texts, and the Spanish locale the tests run in
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n locales
  # help file: compiler and reader
  fp-utils libchm-dev libchm-bin
  # the help reader's sandbox
  libseccomp-dev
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
# The Spanish tests run in a real es_ES.UTF-8 locale, as a Spanish desktop has one: Qt would
# take the language from LANG alone, but the C library's own formatting would stay in C.
need_locale=no
locale -a 2>/dev/null | grep -qix 'es_ES\.utf-\?8' || need_locale=yes
[ ${#missing[@]} -eq 0 ] && [ $need_locale = no ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: run as root to install: ${missing[*]}" >&2; exit 1; }
  SUDO=sudo
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! locale -a 2>/dev/null | grep -qix 'es_ES\.utf-\?8'; then
  echo "setup: generating the locale es_ES.UTF-8"
  $SUDO sed -i 's/^# *\(es_ES\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^es_ES\.UTF-8 UTF-8' /etc/locale.gen || echo 'es_ES.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
