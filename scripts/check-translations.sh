#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the English translation lags behind the code: lupdate finds a text that
# translations/miretan_en.ts lacks, an entry left unfinished, or one whose text is gone from the
# code. Run scripts/update-translations.sh and translate what it adds.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash scripts/update-translations.sh --check "$work/miretan_en.ts"
status=0
if ! cmp -s translations/miretan_en.ts "$work/miretan_en.ts"; then
  echo "translations/miretan_en.ts is not up to date with the code (scripts/update-translations.sh):"
  diff -u translations/miretan_en.ts "$work/miretan_en.ts" || true
  status=1
fi
unfinished=$(grep -c 'type="unfinished"' "$work/miretan_en.ts" || true)
if [ "$unfinished" -ne 0 ]; then
  echo "$unfinished texts have no English translation:"
  grep -B1 'type="unfinished"' "$work/miretan_en.ts" | grep '<source>' || true
  status=1
fi
[ "$status" -eq 0 ] && echo "translations: every text has its English"
exit "$status"
