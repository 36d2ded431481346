#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window and the report module draw the chart with Qt Gui alone: neither may load Qt Charts,
# Qt Svg or Qt OpenGL, and the Debian package may not depend on them.
#   check-no-charts.sh FILE...        ldd of each program or module
#   check-no-charts.sh --deb PACKAGE  the package's Depends field
set -euo pipefail
forbidden='libQt6(Charts|Svg|SvgWidgets|OpenGL|OpenGLWidgets)|qt6-charts|qt6-svg|libqt6charts|libqt6svg|libqt6opengl'
if [ "${1:-}" = "--deb" ]; then
  depends=$(dpkg-deb --field "$2" Depends)
  if grep -Eq "$forbidden" <<<"$depends"; then
    echo "$2 depends on Qt Charts, Svg or OpenGL: $depends" >&2
    exit 1
  fi
  exit 0
fi
[ $# -gt 0 ] || { echo "usage: $0 FILE... | --deb PACKAGE" >&2; exit 2; }
for file in "$@"; do
  libraries=$(ldd "$file")
  if ! grep -q 'libQt6Gui' <<<"$libraries"; then
    echo "$file: ldd names no Qt Gui, so it says nothing:" >&2
    echo "$libraries" >&2
    exit 1
  fi
  if grep -Eq "$forbidden" <<<"$libraries"; then
    echo "$file loads Qt Charts, Svg or OpenGL:" >&2
    grep -E "$forbidden" <<<"$libraries" >&2
    exit 1
  fi
done
