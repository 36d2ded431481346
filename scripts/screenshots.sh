#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the three pages of the main window and the About window offscreen into
# docs/screenshots/ (page1.png after a run with the default inputs, page2.png, chart.png of that
# run, about.png, page1-en.png in English), and page 1 of the default plan's PDF report (report.png, by pdftoppm from
# poppler-utils).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake --preset dev -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target miretan-screenshots miretan-plan miretan-plan-pdf
mkdir -p docs/screenshots
QT_QPA_PLATFORM=offscreen "$build_dir/src/ui/miretan-screenshots" docs/screenshots 2>/dev/null
if [ -f "$build_dir/src/cli/miretan-plan-pdf.so" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  "$build_dir/src/cli/miretan-plan" --format tsv --pdf "$work/report.pdf" >/dev/null
  pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/report.pdf" docs/screenshots/report
fi
ls docs/screenshots/*.png
