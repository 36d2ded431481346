#!/usr/bin/env bash
# `cmake --install` into a scratch prefix puts the desktop entry and the plan files' MIME type in
# place, both valid, and the type's glob maps *.mpplan to it. A checker that is not installed is
# skipped (desktop-file-utils, libxml2-utils, shared-mime-info).
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/miretan.desktop
mime=$prefix/share/mime/packages/miretan-plan.xml
test -f "$desktop" && test -f "$mime"
grep -qx 'MimeType=application/x-miretan-plan;' "$desktop"
grep -qx 'Exec=miretan %f' "$desktop"

if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
if command -v xmllint >/dev/null; then xmllint --noout "$mime"; fi
if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime"
  grep -q '^50:application/x-miretan-plan:\*\.mpplan$' "$prefix/share/mime/globs2"
fi
echo "desktop entry and MIME type installed"
