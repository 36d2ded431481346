#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sheet "Данные" of the largest plan opens in LibreOffice Calc with numbers, not texts, that
# show as the plan table's texts (with Calc's decimal point). Skipped (77) where LibreOffice is
# not installed.
set -euo pipefail
plan=$1
# shellcheck source-path=SCRIPTDIR source=convert_with_calc.sh
. "$(dirname "$0")/convert_with_calc.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$plan" --depth 12 --months 12 --new --cell base:1:0=3 --format tsv --xlsx plan.xlsx > plan.tsv
# Sheet 2 (the last option), texts quoted and numbers not, cells as shown, UTF-8.
convert_with_calc plan.xlsx 'csv:Text - txt - csv (StarCalc):9,34,76,1,,0,true,false,true,false,false,2' \
  plan-Данные.csv
tr -d '\r' < plan-Данные.csv > shown.tsv
# The plan's texts, labels quoted, each count and amount as Calc shows the number.
awk -F'\t' -v OFS='\t' '{ $1 = "\"" $1 "\""; for (i = 2; i <= NF; ++i) gsub(",", ".", $i); print }' \
  plan.tsv > expected.tsv
if ! diff -u expected.tsv shown.tsv; then
  echo "LibreOffice shows other figures on the sheet Данные than the plan table"
  exit 1
fi
echo "LibreOffice shows all $(wc -l < plan.tsv) rows of Данные as numbers equal to the table"
