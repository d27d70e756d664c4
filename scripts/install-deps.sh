#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
packages=(build-essential cmake pkg-config qt6-base-dev libgtest-dev libgmock-dev
          libbenchmark-dev nlohmann-json3-dev zlib1g-dev fonts-liberation2
          clang-14 libclang-rt-14-dev clang-format-14 help2man lintian appstream desktop-file-utils file
          xvfb xauth xdotool  # the window test under a real X server
          qt6-l10n-tools qt6-tools-dev  # lupdate, lrelease and their CMake functions
          qt6-translations-l10n)  # Qt's own catalogues (qtbase_de.qm ...) for its dialogs
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
