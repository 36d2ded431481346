#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core, the workbook export and miretan-plan.exe built for 64-bit Windows with Debian's
# MinGW-w64, and their tests run under wine: the core and export tests, the plan command's own
# checks, the comparison with the reference model, and miretan-plan.exe against the Linux
# miretan-plan byte for byte (tests/windows/). CI runs it (.ci/run). The window for Windows is
# scripts/windows-window.sh.
#   BUILD_DIR  build folder (default build-windows); GoogleTest, libxlsxwriter and the wine
#              prefix stay there between runs
#   JOBS       parallel compile jobs and tests (default 6)
#   WINDOWS_ONLY_LIBRARIES=1  stop after GoogleTest and libxlsxwriter
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=$(realpath -m "${BUILD_DIR:-build-windows}")
jobs=${JOBS:-6}
toolchain=$repo/cmake/toolchain-mingw64.cmake
prefix=$build/prefix  # the libraries built for Windows
started=$(date +%s)
stage() { echo "== windows: $* ($(( $(date +%s) - started ))s)"; }

# shellcheck source=scripts/windows-sources.sh
source scripts/windows-sources.sh
bash scripts/windows-deps.sh
mkdir -p "$build/src"

cross_cmake() {
  local source=$1 binary=$2
  shift 2
  cmake -S "$source" -B "$binary" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DMIRETAN_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >/dev/null
  cmake --build "$binary" --parallel "$jobs" >"$binary.build.log" ||
    { tail -n 40 "$binary.build.log"; return 1; }
}

if [ ! -f "$prefix/lib/libgtest.a" ]; then
  stage "GoogleTest from Debian's googletest sources"
  cross_cmake /usr/src/googletest "$build/googletest" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF
  cmake --install "$build/googletest" >/dev/null
fi

if [ ! -f "$prefix/lib/libxlsxwriter.a" ]; then
  stage "libxlsxwriter from Debian's source package"
  version=$(dpkg-query -W -f='${source:Version}' libxlsxwriter-dev)
  xlsxwriter=$(fetch_source libxlsxwriter "$version" "$build/src")
  # UTF-8 file names through the wide calls on MinGW too (its stock build uses the ANSI ones).
  if [ ! -f "$xlsxwriter/.miretan-patched" ]; then
    patch -d "$xlsxwriter" -p1 -s <scripts/windows/libxlsxwriter-utf8-paths.patch
    touch "$xlsxwriter/.miretan-patched"
  fi
  cross_cmake "$xlsxwriter" "$build/libxlsxwriter" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF -DCMAKE_C_FLAGS=-w \
    -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a
  cmake --install "$build/libxlsxwriter" >/dev/null
fi

# nlohmann/json is headers only: Debian's copy serves the Windows build too.
if [ ! -f "$prefix/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" ]; then
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
fi

# scripts/windows-window.sh takes the libraries from here.
[ -n "${WINDOWS_ONLY_LIBRARIES:-}" ] && exit 0

stage "miretan-plan for Linux, to compare with"
cmake -S . -B "$build/linux" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRETAN_BUILD_UI=OFF \
  -DMIRETAN_BUILD_REPORT=OFF \
  -DMIRETAN_BUILD_TESTS=OFF -DMIRETAN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build/linux" --parallel "$jobs" --target miretan-plan >/dev/null

stage "core, export and miretan-plan.exe"
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig cross_cmake . "$build/miretan" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRETAN_BUILD_UI=OFF \
  -DMIRETAN_BUILD_REPORT=OFF -DMIRETAN_BUILD_BENCH=OFF \
  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a -DMIRETAN_TEST_RUNNER="$(command -v wine)" \
  -DMIRETAN_LINUX_PLAN="$build/linux/src/cli/miretan-plan"

# A prefix of our own, without the dialogs that offer Mono and Gecko. A persistent wineserver
# brings each program start from seconds to a fraction of one.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8  # wine turns the arguments into UTF-16 by the locale's character set
stage "wine"
wineserver -p 2>/dev/null || true  # (one may be running for this prefix already)
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1 || true
wine cmd /c exit 0 >/dev/null 2>&1 || { echo "wine cannot start programs" >&2; exit 1; }

stage "tests under wine"
ctest --test-dir "$build/miretan" --output-on-failure --parallel "$jobs"
stage "done"
