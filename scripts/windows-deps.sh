#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building for Windows and testing under wine need, from Debian 12's packages.
set -euo pipefail
packages=(
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 googletest dpkg-dev
  cmake ninja-build pkgconf python3 python3-openpyxl nlohmann-json3-dev
)
# The window: the machine's Qt tools (moc, rcc, uic) for the cross build, a font for the
# offscreen platform, Qt's Russian texts, the zip, the installer and its check, the screenshots.
[ "${1:-}" = "--window" ] && packages+=(qt6-base-dev qt6-base-dev-tools
  fonts-dejavu-core qt6-translations-l10n zip nsis procps xvfb xauth x11-apps imagemagick)

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi
