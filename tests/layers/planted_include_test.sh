#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check on a copy of the sources: clean as they are, and failing, naming the file,
# once a lower layer includes a higher one or a layer without Qt includes Qt.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy() {
  rm -rf "$work/tree" && mkdir -p "$work/tree/scripts"
  cp -r "$root/src" "$root/HACKING.md" "$work/tree/"
  cp "$root/scripts/check_layers.py" "$work/tree/scripts/"
}
expect_failure() {  # what to plant, in which file, and what the check must say
  copy
  printf '%s\n' "$1" >>"$work/tree/$2"
  if out=$(python3 "$work/tree/scripts/check_layers.py" "$work/tree" 2>&1); then
    echo "not refused: $1 in $2"; exit 1
  fi
  grep -qF "$3" <<<"$out" || { echo "refused without naming it ($3):"; echo "$out"; exit 1; }
}
copy
python3 "$work/tree/scripts/check_layers.py" "$work/tree"
expect_failure '#include "ui/main_window.h"' src/model/errors.cpp "src/model/errors.cpp:"
expect_failure '#include "export/workbook_export.h"' src/calc/plan_figures.cpp \
  "src/calc includes export/workbook_export.h"
expect_failure '#include "scenario/scenario.h"' src/report/summary_lines.h "src/report/summary_lines.h:"
expect_failure '#include <QString>' src/scenario/sweep.cpp "src/scenario includes Qt (QString)"
echo "planted includes refused"
