#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a scratch prefix puts the desktop entry, the AppStream data, the icon at
# each theme size and the plan files' MIME type in place, all valid, and the type's glob maps
# *.mpplan to it. A checker that is not installed is skipped (desktop-file-utils, appstream,
# libxml2-utils, shared-mime-info).
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/org.miretan.Miretan.desktop
metainfo=$prefix/share/metainfo/org.miretan.Miretan.metainfo.xml
mime=$prefix/share/mime/packages/miretan-plan.xml
test -f "$desktop" && test -f "$metainfo" && test -f "$mime"
for pixels in 16 32 48 64 128 256; do
  test -s "$prefix/share/icons/hicolor/${pixels}x$pixels/apps/miretan.png"
done
grep -qx 'MimeType=application/x-miretan-plan;' "$desktop"
grep -qx 'Exec=miretan %f' "$desktop"

if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$metainfo" >/dev/null; fi
if command -v xmllint >/dev/null; then xmllint --noout "$mime"; fi
if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime"
  grep -q '^50:application/x-miretan-plan:\*\.mpplan$' "$prefix/share/mime/globs2"
fi
echo "desktop entry, AppStream data, icons and MIME type installed"
