#!/usr/bin/env bash
# Installs the Debian packages PellorConfig needs to build, test and benchmark.
# Does nothing when they are all present already.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libxml2-dev libicu-dev
  libxml2-utils
  fonts-dejavu-core
  fonts-noto-cjk qt6-translations-l10n
  qt6-serialport-dev libqscintilla2-qt6-dev
  # The service tests boot a systemd of their own (tests/support/systemd-sandbox.sh); its
  # user manager needs the system bus and logind.
  systemd dbus libpam-systemd util-linux procps
  # LibreOffice Calc without its GUI: the CSV tests take files through a real spreadsheet
  libreoffice-calc-nogui
  # The icon's PNG sizes, the Debian package (cpack with dpkg-shlibdeps, which needs file) and
  # the checks of the desktop files and the package
  librsvg2-bin dpkg-dev file lintian man-db desktop-file-utils appstream shared-mime-info
  libglib2.0-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
