#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window for Windows. Takes qtbase for MinGW-w64 from scripts/windows-qt.sh (built from
# Debian's source, trimmed to what the window uses, kept in a cache between runs), builds the
# window, the report and its PDF module, miretan-plan.exe and their tests against it, and runs
# under wine offscreen the window's tests (at 100 %, 125 % and 150 % display scaling), the
# report's and the plan files' tests. Then packs the portable zip and the installer
# (scripts/windows/miretan-installer.nsi), which scripts/windows-installer-check.sh tries out.
# CI runs both (.ci/run); docs/windows.md has their times.
#   BUILD_DIR    build folder (default build-windows-window)
#   JOBS         parallel compile jobs and tests (default 4); QT_JOBS, QT_CACHE: windows-qt.sh
#   SCREENSHOTS  folder to save the three pages in, drawn by the Windows platform plugin under
#                wine on a virtual display (optional, e.g. docs/screenshots/windows)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=$(realpath -m "${BUILD_DIR:-build-windows-window}")
jobs=${JOBS:-4}
toolchain=$repo/cmake/toolchain-mingw64.cmake
mkdir -p "$build"
started=$(date +%s)
stage() { echo "== windows window: $* ($(($(date +%s) - started))s)"; }

bash scripts/windows-deps.sh --window

stage "Qt"
qt=$(BUILD_DIR="$build/qt-build" bash scripts/windows-qt.sh | tail -n 1)

stage "GoogleTest and libxlsxwriter"
libs=$build/libraries
BUILD_DIR=$libs WINDOWS_ONLY_LIBRARIES=1 JOBS=$jobs bash scripts/windows.sh >/dev/null

# Qt's DLLs and the window share MinGW's runtime DLLs (see the toolchain file).
export MIRETAN_WINDOWS_SHARED_RUNTIME=1
stage "the window, the report and miretan-plan.exe"
# -O2: GCC 12 at -O3 warns (wrongly) of overlapping copies in std::string.
PKG_CONFIG_LIBDIR=$libs/prefix/lib/pkgconfig \
  cmake -S . -B "$build/miretan" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DMIRETAN_WINDOWS_PREFIX="$qt;$libs/prefix" \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a -DMIRETAN_BUILD_BENCH=OFF \
  -DMIRETAN_WERROR="${MIRETAN_WERROR:-OFF}" \
  -DMIRETAN_TEST_RUNNER="$(command -v wine)" >"$build/miretan.configure.log" ||
  { tail -n 40 "$build/miretan.configure.log"; exit 1; }
cmake --build "$build/miretan" --parallel "$jobs" --target all miretan-screenshots \
  >"$build/miretan.build.log" || { grep -m 10 -A 12 'error' "$build/miretan.build.log"; exit 1; }

# MinGW's runtime DLLs, Qt's DLLs and its plugins, found by wine on WINEPATH.
runtime_dirs=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
              /usr/x86_64-w64-mingw32/lib "$qt/bin")
winpath() { echo "Z:${1//\//\\}"; }
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8  # wine turns the arguments into UTF-16 by the locale's character set
WINEPATH=$(for d in "${runtime_dirs[@]}"; do printf '%s;' "$(winpath "$d")"; done)
export WINEPATH
# Wine hands a program the QT_* variables only as WINEQT_* ones.
export WINEQT_PLUGIN_PATH WINEQT_QPA_FONTDIR
WINEQT_PLUGIN_PATH=$(winpath "$qt/plugins")
# The offscreen platform reads fonts from a folder; Qt ships none.
WINEQT_QPA_FONTDIR=$(winpath /usr/share/fonts/truetype/dejavu)
wineserver -p 2>/dev/null || true  # (one may be running for this prefix already)
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1 || true
wine cmd /c exit 0 >/dev/null 2>&1 || { echo "wine cannot start programs" >&2; exit 1; }

stage "the window's, the report's and the plan files' tests under wine, offscreen"
ctest --test-dir "$build/miretan" --output-on-failure --parallel "$jobs" --timeout 600 \
  -R '^(ui_|report\.|scenario\.)'
# The window at 125 % and 150 % display scaling: every size rule holds in logical pixels.
# Under the offscreen platform with a scale factor, QTest's mouse moves land off by the scaled
# part of the window's position on the screen, so the tests that rest the mouse on a chart
# column or point for its tooltip run at 100 % only.
at_scale_only=(tooltipNamesSeriesMonthAndTheTablesText secondIncomeLineIsThePinnedPlan)
for scale in 1.25 1.5; do
  stage "the window's tests at scale $scale"
  WINEQT_SCALE_FACTOR=$scale ctest --test-dir "$build/miretan" --output-on-failure \
    --parallel "$jobs" --timeout 600 -R '^ui_' \
    -E '^ui_(chart_page|comparison_chart)_test$'
  for test in chart_page comparison_chart; do
    exe=$build/miretan/tests/ui/ui_${test}_test.exe
    mapfile -t functions < <(WINEQT_QPA_PLATFORM=offscreen wine "$exe" -functions | tr -d '\r' |
      sed -n 's/^\([A-Za-z0-9_]*\)()$/\1/p' | grep -v -x -F -f <(printf '%s\n' "${at_scale_only[@]}"))
    [ ${#functions[@]} -gt 0 ] || { echo "ui_${test}_test lists no test functions" >&2; exit 1; }
    # (Qt Test's output under wine reaches a file, not a pipe; the chart page's report is read
    # back with pdftotext by the reader host, as under ctest.)
    result=0
    WINEQT_QPA_PLATFORM=offscreen WINEQT_SCALE_FACTOR=$scale \
      python3 tests/windows/workbook_reader_host.py tests/report/read_pdf.py wine "$exe" \
      "${functions[@]}" -o "$(winpath "$build/scaled.log"),txt" >/dev/null 2>&1 || result=$?
    tr -d '\r' <"$build/scaled.log" | grep -E '^(FAIL|   |Totals)' || true
    [ "$result" -eq 0 ] || { echo "ui_${test}_test at scale $scale failed" >&2; exit 1; }
  done
done

stage "the zip"
dist=$build/dist/miretan
rm -rf "$build/dist"
mkdir -p "$dist/plugins/platforms" "$dist/plugins/styles" "$dist/translations"
cp "$build/miretan/src/ui/miretan.exe" "$build/miretan/src/cli/miretan-plan.exe" \
  "$build/miretan/src/ui/miretan.ico" "$dist/"
# The plan command's modules (the workbook, the report), named by no program: copied by name.
cp "$build/miretan/src/cli"/miretan-plan-*.dll "$dist/"
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" \
  "$dist/plugins/platforms/"
cp "$qt"/plugins/styles/*.dll "$dist/plugins/styles/"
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
done < <(find "$dist" -name '*.exe' -o -name '*.dll')
x86_64-w64-mingw32-strip --strip-unneeded "$dist"/*.exe "$dist"/*.dll "$dist"/plugins/*/*.dll
version=$(sed -n 's/^!define MIRETAN_VERSION "\(.*\)"$/\1/p' "$build/miretan/installer_version.nsh")
zip=$build/dist/miretan-$version-windows-x86_64.zip
(cd "$build/dist" && zip -qr "$zip" miretan)

stage "the installer"
installer=$build/dist/miretan-$version-windows-x86_64-setup.exe
bash scripts/windows-installer.sh "$dist" "$build/miretan/installer_version.nsh" "$installer"
ls -l "$zip" "$installer"

if [ -n "${SCREENSHOTS:-}" ]; then
  stage "screenshots of the three pages on a virtual display"
  mkdir -p "$SCREENSHOTS"
  Xvfb :73 -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 2
  DISPLAY=:73 wine "$build/miretan/src/ui/miretan-screenshots.exe" "$(winpath "$(realpath "$SCREENSHOTS")")"
  kill "$xvfb" 2>/dev/null || true
  ls -l "$SCREENSHOTS"
fi
stage "done"
