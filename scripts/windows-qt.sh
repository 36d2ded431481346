#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds qtbase for 64-bit Windows with MinGW-w64 from Debian's own qt6-base source (the same
# version as the machine's moc, rcc and uic, which the cross builds run), trimmed to what the
# window, the report and their tests use: Core, Gui, Widgets, Test, PNG, the Windows and the
# offscreen platform plugins and the Windows styles. Prints the installed Qt's folder on its
# last line of stdout; everything else goes to stderr.
#   QT_CACHE   folder that keeps built Qts between runs, each under a key made of the Qt source
#              version, the compiler, the configure options and this script with the toolchain
#              file (default /var/cache/miretan when it can be made, else none); "none" builds
#              into BUILD_DIR every time
#   BUILD_DIR  work folder: the source, the build tree, the logs (default build-windows-qt)
#   QT_JOBS    parallel compile jobs (default 8)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=$(realpath -m "${BUILD_DIR:-build-windows-qt}")
jobs=${QT_JOBS:-8}
toolchain=$repo/cmake/toolchain-mingw64.cmake
started=$(date +%s)
say() { echo "== windows qt: $* ($(($(date +%s) - started))s)" >&2; }

# Only what the programs use. Debian's source lacks wintab.h, which tablet events need; the
# window has no use for them. OpenGL, Direct2D and the modules beside Gui and Widgets are off;
# the DirectWrite font database is built only with Direct2D, so the GDI one serves.
options=(
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON -DFEATURE_png=ON
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_sessionmanager=OFF -DFEATURE_androiddeployqt=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
)

# shellcheck source=scripts/windows-sources.sh
source scripts/windows-sources.sh
mkdir -p "$build/src"
package=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key=$(printf '%s\n' "$package $version" "$compiler" "${options[@]}" |
  cat - "$repo/scripts/windows-qt.sh" "$toolchain" | sha256sum | cut -c 1-16)

cache=${QT_CACHE:-/var/cache/miretan}
if [ "$cache" != none ] && mkdir -p "$cache" 2>/dev/null && [ -w "$cache" ]; then
  qt=$cache/qt-$version-$key
else
  qt=$build/qt
  rm -rf "$qt"  # without a cache every run builds anew, so that path stays tested
fi
if [ -f "$qt/.built" ]; then
  say "reused $qt"
  echo "$qt"
  exit 0
fi

say "the source of $package $version"
source=$(fetch_source "$package" "$version" "$build/src")
# Qt's DLLs and the programs share MinGW's runtime DLLs (see the toolchain file).
export MIRETAN_WINDOWS_SHARED_RUNTIME=1
rm -rf "$qt" "$build/qtbase"
say "configure"
cmake -S "$source" -B "$build/qtbase" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$qt" -DMIRETAN_WINDOWS_PREFIX="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${options[@]}" >"$build/qtbase.configure.log" 2>&1 ||
  { tail -n 40 "$build/qtbase.configure.log" >&2; exit 1; }
say "build with $jobs jobs"
nice -n 10 cmake --build "$build/qtbase" --parallel "$jobs" >"$build/qtbase.build.log" 2>&1 ||
  { grep -m 20 -B 2 -A 10 'error' "$build/qtbase.build.log" >&2 || tail -n 40 "$build/qtbase.build.log" >&2
    exit 1; }
cmake --install "$build/qtbase" >/dev/null
touch "$qt/.built"
say "installed in $qt"
echo "$qt"
