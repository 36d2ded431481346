#!/usr/bin/env bash
# Before a release: the window for Windows. Builds Qt 6 (Core, Gui, Widgets, Test, the Windows
# platform plugin; Svg and Charts) from Debian's own qt6 source packages with MinGW-w64, then
# the window and miretan-plan.exe against it, runs the window's tests under wine offscreen and
# packs miretan.exe, miretan-plan.exe and the DLLs and plugins they need into a zip.
# Too long for every CI run (Qt alone takes about half an hour); docs/windows.md has its figures.
#   BUILD_DIR  build folder (default build-windows-window); Qt stays there between runs
#   JOBS       parallel compile jobs (default 6)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=$(realpath -m "${BUILD_DIR:-build-windows-window}")
jobs=${JOBS:-6}
toolchain=$repo/cmake/toolchain-mingw64.cmake
qt=$build/qt            # Qt for Windows is installed here
mkdir -p "$build/src"
started=$(date +%s)
stage() { echo "== $* ($(( $(date +%s) - started ))s)"; }

# shellcheck source=scripts/windows-sources.sh
source scripts/windows-sources.sh
bash scripts/windows-deps.sh --window

# Qt's DLLs and the window share MinGW's runtime DLLs (see the toolchain file).
export MIRETAN_WINDOWS_SHARED_RUNTIME=1

# The same Qt version as the machine's, whose tools (moc, rcc, uic) the cross build runs.
source_of() { fetch_source "$(dpkg-query -W -f='${source:Package}' "$1")" \
                           "$(dpkg-query -W -f='${source:Version}' "$1")" "$build/src"; }

build_qt_module() {
  local name=$1 source=$2
  shift 2
  [ -f "$build/$name.done" ] && return
  stage "Qt: $name"
  cmake -S "$source" -B "$build/$name" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$qt" -DCMAKE_PREFIX_PATH="$qt" -DMIRETAN_WINDOWS_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF "$@" \
    >"$build/$name.configure.log"
  nice -n 10 cmake --build "$build/$name" --parallel "$jobs" >"$build/$name.build.log"
  cmake --install "$build/$name" >/dev/null
  touch "$build/$name.done"
}

qtbase=$(source_of qt6-base-dev)
# Debian's source lacks wintab.h, which tablet events need; the window has no use for them.
build_qt_module qtbase "$qtbase" -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF -DFEATURE_testlib=ON -DFEATURE_widgets=ON
missing_modules=()
for module in svg charts; do
  if source=$(source_of "qt6-$module-dev" 2>"$build/qt$module.fetch.log"); then
    build_qt_module "qt$module" "$source"
  else
    missing_modules+=("qt$module")
    echo "qt$module: Debian's source package could not be fetched (see $build/qt$module.fetch.log)" >&2
  fi
done
stage "Qt done"
