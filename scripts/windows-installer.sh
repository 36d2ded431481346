#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2016  # $INSTDIR in the generated lines is for makensis to expand
# Makes the Windows installer from the portable build's folder with NSIS:
#   windows-installer.sh DIST VERSION_NSH INSTALLER
# DIST is the zip's folder (miretan.exe, miretan.ico, ...); VERSION_NSH the version file the
# Windows build writes (installer_version.nsh). The uninstaller removes exactly DIST's files.
set -euo pipefail
cd "$(dirname "$0")/.."
dist=$(realpath "$1")
version_nsh=$(realpath "$2")
installer=$(realpath -m "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One SetOutPath per folder and one File line per file; the uninstaller's Delete lines for the
# same files, then the folders, deepest first. ($INSTDIR is makensis's to expand.)
files_nsh=$work/files.nsh
unfiles_nsh=$work/unfiles.nsh
: >"$files_nsh"
: >"$unfiles_nsh"
while IFS= read -r folder; do
  windows_folder=${folder//\//\\}
  printf 'SetOutPath "$INSTDIR%s"\n' "${windows_folder:+\\$windows_folder}" >>"$files_nsh"
  while IFS= read -r file; do
    printf 'File "%s"\n' "$file" >>"$files_nsh"
    printf 'Delete "$INSTDIR\\%s"\n' "${windows_folder:+$windows_folder\\}${file##*/}" \
      >>"$unfiles_nsh"
  done < <(find "$dist/$folder" -maxdepth 1 -type f | sort)
done < <(cd "$dist" && find . -type d -printf '%P\n' | sort)
while IFS= read -r folder; do
  printf 'RMDir "$INSTDIR\\%s"\n' "${folder//\//\\}" >>"$unfiles_nsh"
done < <(cd "$dist" && find . -mindepth 1 -type d -printf '%P\n' | sort -r)

makensis -V2 -INPUTCHARSET UTF8 -DVERSION_NSH="$version_nsh" -DDIST="$dist" \
  -DFILES_NSH="$files_nsh" -DUNFILES_NSH="$unfiles_nsh" -DOUTFILE="$installer" \
  scripts/windows/miretan-installer.nsi >"$work/makensis.log" ||
  { cat "$work/makensis.log" >&2; exit 1; }
echo "$installer"
