#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows installer out under wine, in a fresh prefix, as a user would meet it:
#   windows-installer-check.sh INSTALLER LINUX_PLAN
# installs silently, checks the files, the Start-menu entry and the registry (the plan files'
# type, the uninstaller among the installed programs), runs the installed miretan-plan.exe
# against the Linux miretan-plan (LINUX_PLAN) on a set of plans and with its workbook and report
# modules, opens a plan file through its association in the window offscreen, uninstalls
# silently and checks that no file and no registry key of the program is left.
#   WORK  folder for the prefix and the files (default: a new temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
installer=$(realpath "$1")
linux_plan=$(realpath "$2")
work=${WORK:-$(mktemp -d)}
mkdir -p "$work"
work=$(realpath "$work")
keep=${WORK:+yes}  # a folder given is kept; a temporary one goes when the check passes
fail() { echo "installer check: $*" >&2; exit 1; }

# No Mono and Gecko dialogs, and no menu entries of wine's own on this machine for the Start menu.
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=C.UTF-8
unset WINEPATH WINEQT_PLUGIN_PATH
rm -rf "$WINEPREFIX"
wineserver -p 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1 || true
wineserver -w

# A Windows folder of the user's (e.g. %LOCALAPPDATA%) as a path of this machine.
user_folder() { winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
# The default value (or the named one) of a registry key; fails when the key is not there.
reg_value() {
  local key=$1 name=${2:-}
  local args=(/ve)
  [ -n "$name" ] && args=(/v "$name")
  wine reg query "$key" "${args[@]}" 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *\([^ ].*\)\?  *REG_[A-Z_]*  *//p' | head -n 1
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }

classes='HKCU\Software\Classes'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Miretan'

echo "-- silent install"
wine "$installer" /S
instdir=$(user_folder LOCALAPPDATA)/Programs/Miretan
start_menu=$(user_folder APPDATA)/Microsoft/Windows/Start\ Menu/Programs
for file in miretan.exe miretan-plan.exe miretan-plan-xlsx.dll miretan-plan-pdf.dll \
  miretan.ico qt.conf uninstall.exe plugins/platforms/qwindows.dll; do
  [ -f "$instdir/$file" ] || fail "not installed: $instdir/$file"
done
[ -f "$start_menu/Miretan.lnk" ] || fail "no Start-menu entry in $start_menu"

echo "-- the registry"
[ "$(reg_value "$classes\\.mpplan")" = Miretan.Plan ] || fail ".mpplan is not the plan files' type"
command=$(reg_value "$classes\\Miretan.Plan\\shell\\open\\command")
windows_instdir=$(reg_value "$uninstall_key" InstallLocation)
[ "$command" = "\"$windows_instdir\\miretan.exe\" \"%1\"" ] || fail "open command: $command"
[ "$(reg_value "$uninstall_key" DisplayName)" = Miretan ] || fail "not among installed programs"
version=$(wine "$instdir/miretan-plan.exe" --version | tr -d '\r')
[ "$version" = "miretan-plan $(reg_value "$uninstall_key" DisplayVersion)" ] ||
  fail "the listed version is not the program's ($version)"
uninstaller=$(reg_value "$uninstall_key" QuietUninstallString)
[ "$uninstaller" = "\"$windows_instdir\\uninstall.exe\" /S" ] || fail "uninstall: $uninstaller"

echo "-- the installed miretan-plan.exe against the Linux one"
python3 tests/windows/compare_with_linux.py --windows "$instdir/miretan-plan.exe" \
  --linux "$linux_plan" --runner wine --cases 40 --seed 16 --jobs 4
plans=$work/plans
mkdir -p "$plans"
wine "$instdir/miretan-plan.exe" --depth 6 --new --xlsx 'Z:'"${plans//\//\\}"'\план.xlsx' >/dev/null
[ -s "$plans/план.xlsx" ] || fail "the installed workbook module wrote nothing"
"$linux_plan" --depth 5 --months 7 --save-scenario "$plans/мой план.mpplan" >/dev/null
if wine "$instdir/miretan-plan.exe" --pdf 'Z:'"${plans//\//\\}"'\отчёт.pdf' >/dev/null; then
  [ "$(head -c 5 "$plans/отчёт.pdf")" = "%PDF-" ] || fail "the report module wrote no PDF"
else
  fail "the installed report module did not write the report"
fi

echo "-- a plan file opened through its association, the window offscreen"
# What a double click runs: the association's command with the file for %1 (wine's own
# ShellExecute does not read associations made under HKCU\Software\Classes). The file-open
# trace shows the window reading the file; the window is still running seconds later.
plan_file='Z:'"${plans//\//\\}"'\мой план.mpplan'
program=${command#\"}
program=${program%%\"*}
arguments=${command#"\"$program\" "}
[ "$arguments" = '"%1"' ] || fail "the open command does not pass the file alone: $command"
WINEQT_QPA_PLATFORM=offscreen WINEDEBUG=-all,trace+file wine "$program" "$plan_file" \
  >/dev/null 2>"$work/open.trace" &
window=$!
opened=
for _ in $(seq 1 60); do
  sleep 1
  kill -0 "$window" 2>/dev/null || break
  if grep -a -q 'CreateFileW L"Z:.*plans.*\.mpplan" GENERIC_READ' "$work/open.trace"; then
    opened=yes
    break
  fi
done
[ -n "$opened" ] || fail "the window did not read the plan file (trace: $work/open.trace)"
sleep 3
kill -0 "$window" 2>/dev/null || fail "the window ended after opening the plan file"
wineserver -k
wait "$window" 2>/dev/null || true
wineserver -p 2>/dev/null || true

echo "-- silent uninstall"
# The uninstaller runs a copy of itself from the temporary folder and returns at once.
wine "$instdir/uninstall.exe" /S
for _ in $(seq 1 120); do
  [ -e "$instdir/uninstall.exe" ] || break
  sleep 1
done
sleep 2
[ ! -e "$instdir" ] || fail "left behind: $(find "$instdir" | head -n 5)"
[ ! -e "$start_menu/Miretan.lnk" ] || fail "the Start-menu entry is left"
for key in "$classes\\.mpplan" "$classes\\Miretan.Plan" "$uninstall_key"; do
  ! key_exists "$key" || fail "registry key left: $key"
done
# (The uninstaller's own copy in the temporary folder, ~nsu*.tmp\Un.exe, goes at the next
# start of Windows, as NSIS arranges.)
left=$(find "$WINEPREFIX/drive_c" -iname '*miretan*' -not -path '*/Temp/*' | head -n 5)
[ -z "$left" ] || fail "files left: $left"
# The registry file as the server writes it when it ends.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
grep -q -i 'miretan' "$WINEPREFIX/user.reg" && fail "the registry still names the program: \
$(grep -i -m 3 miretan "$WINEPREFIX/user.reg")"
[ -n "$keep" ] || rm -rf "$work"
echo "installer check: installed, ran, associated and uninstalled"
