#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The workbook of the largest plan opens in LibreOffice Calc with the very texts the plan table
# holds. Skipped (77) where LibreOffice is not installed.
set -euo pipefail
plan=$1
# shellcheck source-path=SCRIPTDIR source=convert_with_calc.sh
. "$(dirname "$0")/convert_with_calc.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$plan" --depth 12 --months 12 --new --cell base:1:0=3 --format tsv --xlsx plan.xlsx > plan.tsv
# Tab-separated, every text quoted, UTF-8 (76): Cyrillic survives only with these options.
convert_with_calc plan.xlsx 'csv:Text - txt - csv (StarCalc):9,34,76,1,,0,true' plan.csv
sed -e 's/"//g' plan.csv | tr -d '\r' > shown.tsv
if ! diff -u plan.tsv shown.tsv; then
  echo "LibreOffice shows other texts than the plan table"
  exit 1
fi
echo "LibreOffice shows all $(wc -l < plan.tsv) rows as the plan table holds them"
