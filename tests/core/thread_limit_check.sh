#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A sweep under a process limit that lets only some of its threads start must print the same
# table as without the limit, and never abort. The limit (RLIMIT_NPROC) binds ordinary users
# only: as root the command runs as nobody, from a copy nobody may run.
#   thread_limit_check.sh MIRETAN-PLAN
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/miretan-plan"
chmod 755 "$work" "$work/miretan-plan"
set -- --sweep turnover=0..2000 --measure total --threads 4 --format tsv

"$work/miretan-plan" "$@" >"$work/expected" 2>"$work/expected-err"
if [ "$(id -u)" = 0 ]; then
  as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
  # shellcheck disable=SC2086 # as_user is a command and its options, split on purpose
  if ! $as_user "$work/miretan-plan" --version >/dev/null 2>&1; then
    echo "skipped: running as root, and the program cannot be run as nobody (setpriv)"
    exit 77
  fi
else
  as_user=""
fi
# Two tasks for the user: this process and at most one thread; the other two are refused.
# (A sanitizer build's leak check needs a task of its own at exit: off for this run.)
status=0
# shellcheck disable=SC2086
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" $as_user prlimit --nproc=2 "$work/miretan-plan" "$@" >"$work/limited" 2>"$work/limited-err" ||
  status=$?
if [ "$status" != 0 ]; then
  echo "under the thread limit: exit $status, expected 0"
  cat "$work/limited-err"
  exit 1
fi
if ! cmp -s "$work/expected" "$work/limited" || ! cmp -s "$work/expected-err" "$work/limited-err"
then
  echo "under the thread limit the sweep printed another table or message"
  diff "$work/expected" "$work/limited" | head -20
  exit 1
fi
echo "the sweep under a limit of 2 tasks gave the table of the unlimited run"
