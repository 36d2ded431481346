# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the Windows build scripts. fetch_source PACKAGE VERSION FOLDER unpacks Debian's
# source package into FOLDER/PACKAGE-VERSION through a private apt configuration: its deb-src
# lines are derived at run time from the machine's own Debian entries in /etc/apt, and its lists
# and downloads stay under FOLDER, so the machine's apt state is not touched.

apt_private_dir() { echo "$1/apt"; }

# Writes one deb822 file of deb-src entries for every enabled Debian "deb" entry of the machine.
write_source_entries() {
  local out=$1 file
  : >"$out"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    # One-line format: "deb [options] URI suite components..."
    sed -n -E 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+)[[:space:]]+([^[:space:]]+)[[:space:]]+(.*)$/\2 \3 \4/p' "$file" |
      while read -r uri suite components; do
        case $uri in */debian | */debian/ | */debian-security | */debian-security/) ;; *) continue ;; esac
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n\n' "$uri" "$suite" "$components"
      done >>"$out"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    # deb822: stanzas separated by blank lines; keep Debian's with "deb" among their types.
    awk '
      function flush() {
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && uris ~ /\/debian(-security)?\/?([ \t]|$)/ && enabled != "no") {
          print "Types: deb-src"; print "URIs: " uris; print "Suites: " suites
          print "Components: " components
          if (signed != "") print "Signed-By: " signed
          print ""
        }
        types = uris = suites = components = signed = enabled = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      { key = tolower($1); sub(/^[^:]*:[ \t]*/, "") }
      key == "types:" { types = $0 } key == "uris:" { uris = $0 } key == "suites:" { suites = $0 }
      key == "components:" { components = $0 } key == "signed-by:" { signed = $0 }
      key == "enabled:" { enabled = tolower($0) }
      END { flush() }' "$file" >>"$out"
  done
  [ -s "$out" ] || { echo "no Debian entries in /etc/apt to derive deb-src lines from" >&2; return 1; }
}

private_apt() {
  local dir=$1
  shift
  apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$dir/sources.list.d" \
    -o Dir::State::Lists="$dir/lists" -o Dir::Cache="$dir/cache" \
    -o Dir::State::Status=/var/lib/dpkg/status -o APT::Sandbox::User=root \
    -o Debug::NoLocking=1 "$@"
}

fetch_source() {
  local package=$1 version=$2 folder=$3
  local dir
  dir=$(apt_private_dir "$folder")
  # The lists once fetched (a *_Sources* file) serve every later run.
  if ! compgen -G "$dir/lists/*_Sources*" >/dev/null; then
    mkdir -p "$dir/sources.list.d" "$dir/lists/partial" "$dir/cache/archives/partial"
    write_source_entries "$dir/sources.list.d/miretan-src.sources"
    private_apt "$dir" update -qq
  fi
  local upstream=${version#*:}
  upstream=${upstream%-*}
  upstream=${upstream%+dfsg*}
  if ! compgen -G "$folder/$package-$upstream*/" >/dev/null; then
    (cd "$folder" && private_apt "$dir" source -qq "$package=$version" >/dev/null)
  fi
  compgen -G "$folder/$package-$upstream*/" | head -n 1
}
