#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Before a release: the window for Windows. Builds Qt 6 (Core, Gui, Widgets, Test, the Windows
# platform plugin; Svg and Charts) from Debian's own qt6 source packages with MinGW-w64, then
# the window and miretan-plan.exe against it, runs the window's tests under wine offscreen and
# packs miretan.exe, miretan-plan.exe and the DLLs and plugins they need into a zip.
# Too long for every CI run (Qt alone takes about half an hour); docs/windows.md has its figures.
#   BUILD_DIR  build folder (default build-windows-window); Qt stays there between runs
#   JOBS       parallel compile jobs (default 6)
#   SCREENSHOT file to save a screenshot of the window under wine and Xvfb in (optional)
#   WINDOW_WAIT seconds the window gets to start before it is checked (default 20)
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
# Svg and Charts: the chart and the report need them.
for module in svg charts; do
  if source=$(source_of "qt6-$module-dev" 2>"$build/qt$module.fetch.log"); then
    build_qt_module "qt$module" "$source"
  else
    missing_modules+=("qt$module")
    echo "qt$module: Debian's source could not be fetched ($build/qt$module.fetch.log)" >&2
  fi
done
stage "Qt done"

stage "GoogleTest and libxlsxwriter"
libs=$build/libraries
BUILD_DIR=$libs WINDOWS_ONLY_LIBRARIES=1 JOBS=$jobs bash scripts/windows.sh >/dev/null
# The window's chart page and report draw with Qt Charts and Svg.
if [ ${#missing_modules[@]} -gt 0 ]; then
  echo "the window needs ${missing_modules[*]}, whose Debian sources could not be fetched" >&2
  exit 1
fi

stage "the window and miretan-plan.exe"
# -O2: GCC 12 at -O3 warns (wrongly) of overlapping copies in std::string.
PKG_CONFIG_LIBDIR=$libs/prefix/lib/pkgconfig \
  cmake -S . -B "$build/miretan" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DMIRETAN_WINDOWS_PREFIX="$qt;$libs/prefix" \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a -DMIRETAN_BUILD_BENCH=OFF \
  -DMIRETAN_TEST_RUNNER="$(command -v wine)" >/dev/null
nice -n 10 cmake --build "$build/miretan" --parallel "$jobs" >"$build/miretan.build.log" ||
  { tail -n 40 "$build/miretan.build.log"; exit 1; }

# MinGW's runtime DLLs, Qt's DLLs and its plugins, found by wine on WINEPATH.
runtime_dirs=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
              /usr/x86_64-w64-mingw32/lib "$qt/bin")
winpath() { echo "Z:${1//\//\\}"; }
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
WINEPATH=$(for d in "${runtime_dirs[@]}"; do printf '%s;' "$(winpath "$d")"; done)
export WINEPATH
export WINEQT_PLUGIN_PATH WINEQT_QPA_FONTDIR
WINEQT_PLUGIN_PATH=$(winpath "$qt/plugins")
# The offscreen platform reads fonts from a folder; Qt ships none.
WINEQT_QPA_FONTDIR=$(winpath /usr/share/fonts/truetype/dejavu)
wineserver -p 2>/dev/null || true  # (one may be running for this prefix already)
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1 || true

stage "the window's tests under wine, offscreen"
ui_result=0
ctest --test-dir "$build/miretan" --output-on-failure -R '^ui_' --timeout 600 ||
  ui_result=$?

stage "the zip"
dist=$build/dist/miretan
rm -rf "$build/dist"
mkdir -p "$dist/plugins/platforms" "$dist/plugins/styles" "$dist/translations"
cp "$build/miretan/src/ui/miretan.exe" "$build/miretan/src/cli/miretan-plan.exe" "$dist/"
# The report module the plan command loads for --pdf (named by no program, so copied by name).
find "$build/miretan/src" -maxdepth 2 -name 'miretan-plan-pdf*' -type f -exec cp {} "$dist/" \;
cp "$qt/plugins/platforms/qwindows.dll" "$dist/plugins/platforms/"
cp "$qt"/plugins/styles/*.dll "$dist/plugins/styles/" 2>/dev/null || true
cp /usr/share/qt6/translations/qtbase_ru.qm "$dist/translations/" 2>/dev/null || true
printf '[Paths]\nPlugins = plugins\nTranslations = translations\n' >"$dist/qt.conf"
# Every DLL the programs and plugins name that is not Windows' own, found the way wine would.
copy_dependencies() {
  local file=$1 name dir
  for name in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    [ -f "$dist/$name" ] && continue
    for dir in "${runtime_dirs[@]}"; do
      if [ -f "$dir/$name" ]; then
        cp "$dir/$name" "$dist/"
        copy_dependencies "$dist/$name"
        break
      fi
    done
  done
}
while IFS= read -r binary; do
  copy_dependencies "$binary"
done < <(find "$dist" -name '*.exe' -o -name '*.dll' -o -name '*.so')
x86_64-w64-mingw32-strip --strip-unneeded "$dist"/*.exe "$dist"/*.dll "$dist"/plugins/*/*.dll
version=$(sed -n 's/^project(miretan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
(cd "$build/dist" && rm -f "miretan-$version-windows-x86_64.zip" &&
  zip -qr "miretan-$version-windows-x86_64.zip" miretan)
ls -l "$build/dist/"*.zip

# From here on only what the zip holds: no paths into the build.
unset WINEPATH WINEQT_PLUGIN_PATH WINEQT_QPA_FONTDIR
stage "the zip's programs alone, the window on a virtual display"
wine "$dist/miretan-plan.exe" --version
Xvfb :73 -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 2
DISPLAY=:73 wine "$dist/miretan.exe" >/dev/null 2>&1 &
window=$!
sleep "${WINDOW_WAIT:-20}"
if ! kill -0 "$window" 2>/dev/null; then
  kill "$xvfb" 2>/dev/null || true
  echo "miretan.exe from the zip did not start" >&2
  exit 1
fi
if [ -n "${SCREENSHOT:-}" ]; then
  DISPLAY=:73 import -window root "$SCREENSHOT"
  convert "$SCREENSHOT" -trim +repage "$SCREENSHOT"  # the window without the empty screen
  echo "screenshot: $SCREENSHOT"
fi
kill "$window" 2>/dev/null || true
kill "$xvfb" 2>/dev/null || true

stage "done (window tests: exit $ui_result; missing Qt modules: ${missing_modules[*]:-none})"
exit "$ui_result"
