#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing need, from Debian 12's own packages.
#   --package  also what making the Debian package needs (scripts/package.sh asks for it):
#         dpkg-shlibdeps for its dependencies and `file`, with which CPack finds the binaries.
#   --ci  also what --package installs and what only CI uses: clang with libFuzzer and the
#         sanitizer runtimes, GMP for the fuzzers' reference numbers, LibreOffice for opening
#         the workbook, the lint tools, the checkers of the desktop entry, the AppStream data
#         and the MIME type, MinGW-w64 and wine for the Windows build (scripts/windows.sh;
#         scripts/windows-deps.sh lists them too).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkgconf git
  qt6-base-dev libxlsxwriter-dev zlib1g-dev libgtest-dev libbenchmark-dev
  qt6-translations-l10n python3 python3-openpyxl python3-mpmath fonts-dejavu-core
  poppler-utils nlohmann-json3-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools lld
)
case "${1:-}" in
  --ci | --package) packages+=(dpkg-dev file) ;;
esac
if [ "${1:-}" = "--ci" ]; then
  packages+=(clang libclang-rt-14-dev libgmp-dev libreoffice-calc-nogui
             clang-format-14 clang-tidy-14 appstream
             desktop-file-utils libxml2-utils shared-mime-info
             g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 googletest
             xvfb xauth openbox dbus-daemon at-spi2-core python3-pyatspi)
fi

# sudo drops the environment: DEBIAN_FRONTEND goes through env, past it.
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -ne 0 ] && as_root=(sudo "${as_root[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
