#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dumps the plan command's output for every depth, month count and mode, with the default
# settings and with a set of edited ones (including runs that stop on an error), into one file.
# Comparing the dumps of two builds shows whether a change altered any figure.
#   bench/dump_plans.sh PLAN_BINARY OUTPUT_FILE
set -euo pipefail
plan=$1
out=$2

variants=(
  ""
  "--cell base:1:0=3"
  "--cell base:1:0=1 --motivation 10"
  "--cell base:1:0=0"
  "--cell base:1:0=4 --cell base:1:1=24,5 --cell base:1:2=61,37"
  "--cell base:1:2=6000"
  "--cell base:1:2=0,005 --motivation -3,333"
  "--cell base:1:1=1E14 --cell base:1:2=3,3E13"
  "--cell base:1:1=7,77E300"
  "--cell base:1:2=123456789,125 --motivation 0,0001"
  "--cell discount:1:1=5000-1E12 --cell discount:2:1=20,5 --cell premium:1:4=19-20,5"
  "--cell premium:2:1=2,75 --cell premium:3:2=0 --cell premium:4:4=3,125"
  "--cell leader:1:1=7,25 --cell leader:4:2=0,05 --cell leader:20:12=9"
  "--cell base:1:0=2,5"
  "--cell base:1:1="
  "--cell discount:1:3=abc"
  "--cell leader:2:2=1.5"
  "--motivation 1e4000"
  "--motivation 28.6"
  "--cell discount:2:1=x1"
  "--cell discount:2:5="
  "--cell discount:1:4=1000-"
  "--cell premium:1:3=1-"
  "--cell premium:3:2=abc"
  "--cell premium:1:1=6,0000000000000000000001"
  "--cell base:1:2=6O,00"
  "--cell base:1:0=0 --cell base:1:2=6000"
  "--cell base:1:0=0 --cell base:1:2=6000,50 --cell base:1:1=0"
)

: >"$out"
for variant in "${variants[@]}"; do
  for mode in "" "--new"; do
    for depth in 3 4 5 6 7 8 9 10 11 12; do
      for months in 1 2 3 4 5 6 7 8 9 10 11 12; do
        # shellcheck disable=SC2086
        args="--depth $depth --months $months $mode $variant --format tsv"
        {
          echo "### $args"
          # shellcheck disable=SC2086
          "$plan" $args 2>&1 && echo "exit 0" || echo "exit $?"
        } >>"$out"
      done
    done
  done
done
