#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window and the plan command start without the workbook libraries: only the workbook module
# they load for a workbook links libxlsxwriter, minizip and libcrypto.
#   check-no-workbook-libraries.sh MODULE PROGRAM...   ldd of the module, then of each program
set -euo pipefail
forbidden='libxlsxwriter|libminizip|libcrypto'
[ $# -gt 1 ] || { echo "usage: $0 MODULE PROGRAM..." >&2; exit 2; }
module=$1
shift
# The module names them, so the pattern finds them where they are.
if ! ldd "$module" | grep -Eq 'libxlsxwriter'; then
  echo "$module: ldd names no libxlsxwriter, so the check says nothing:" >&2
  ldd "$module" >&2
  exit 1
fi
for file in "$@"; do
  libraries=$(ldd "$file")
  if grep -Eq "$forbidden" <<<"$libraries"; then
    echo "$file loads the workbook libraries at its start:" >&2
    grep -E "$forbidden" <<<"$libraries" >&2
    exit 1
  fi
done
