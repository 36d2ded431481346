#!/usr/bin/env bash
# Renders the two pages of the main window and the About window offscreen into
# docs/screenshots/ (page1.png after a run with the default inputs, page2.png, about.png).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake --preset dev -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target miretan-screenshots
mkdir -p docs/screenshots
QT_QPA_PLATFORM=offscreen "$build_dir/src/ui/miretan-screenshots" docs/screenshots 2>/dev/null
ls docs/screenshots/*.png
