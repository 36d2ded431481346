# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tests that open a workbook in LibreOffice Calc: skips the test (77) where
# LibreOffice is not installed, and gives it
#   convert_with_calc WORKBOOK FILTER OUTPUT   (in the current folder, also Calc's HOME)
# Calc names a sheet's file after the sheet and reads file names in the locale, so it runs under
# a UTF-8 locale whatever the caller has (a fresh machine has none: the names come out as «?»).
# When Calc fails or does not write OUTPUT, says what it printed and fails the test.
soffice=$(command -v soffice || command -v libreoffice || true)
[ -n "$soffice" ] || { echo "LibreOffice is not installed"; exit 77; }

convert_with_calc() {
  local workbook=$1 filter=$2 output=$3 status=0
  HOME="$PWD" LANG=C.UTF-8 LC_ALL=C.UTF-8 timeout 300 "$soffice" --headless \
    --convert-to "$filter" "$workbook" > calc.log 2>&1 || status=$?
  if [ "$status" -ne 0 ] || [ ! -s "$output" ]; then
    echo "LibreOffice did not write $output from $workbook (exit $status); it printed:"
    cat calc.log
    exit 1
  fi
}
