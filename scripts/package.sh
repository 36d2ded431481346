#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release preset and makes the Debian package with CPack; prints the .deb's path on
# standard output and its progress (installing the packaging tools, the build, CPack) on stderr.
# Install it with: apt-get install ./build-release/package/miretan_*.deb
# Extra arguments go to CMake (e.g. -DMIRETAN_SITE_ADDRESS1=...). BUILD_DIR as in build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build-release}
echo "package.sh: the packaging tools" >&2
bash scripts/install-deps.sh --package >&2
echo "package.sh: building the release preset in $build_dir" >&2
BUILD_DIR=$build_dir PRESET=release bash scripts/build.sh "$@" >&2
echo "package.sh: making the Debian package" >&2
rm -rf "$build_dir/package"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$build_dir/package" >&2
ls "$PWD/$build_dir"/package/miretan_*.deb
