#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings translations/miretan_en.ts up to date with the texts of the window, the chart, the
# report and the sheet «Данные», and the core's messages marked with MIRETAN_PHRASE
# (platform/words.h) that the window and the report show (lupdate from qt6-l10n-tools). New texts come in unfinished;
# write their English in the file (Qt Linguist or any editor) and commit it.
#   --check FILE  writes the updated translation to FILE instead, leaving the committed one alone
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate)
target=translations/miretan_en.ts
if [ "${1:-}" = "--check" ]; then
  cp "$target" "$2"
  target=$2
fi
# No source locations: a text moving in its file does not change the translation.
"$lupdate" -silent -locations none -no-obsolete -source-language ru_RU -target-language en_US \
  -tr-function-alias QT_TRANSLATE_NOOP+=MIRETAN_PHRASE,QT_TRANSLATE_NOOP3+=MIRETAN_PHRASE3 \
  -extensions cpp,h src/ui src/report src/export src/scenario src/calc src/platform -ts "$target"
