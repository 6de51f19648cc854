# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What script/windows-toolchain and script/web-toolchain share, which source this after they have
# set what makes their toolchain: cached_toolchain builds, once, the static Qt and libjpeg-turbo
# of Debian's source packages of the host's versions, so that the host's moc, rcc and uic serve
# as the built Qt's tools, and prints the prefix that holds them. The result is cached under
# ${XDG_CACHE_HOME:-~/.cache}/stavello/<name>-toolchain/<key>, the key naming both source
# versions, the compiler, the configure options and the toolchain file; a later run only checks
# the key. The key is written and read by buildhelpers/toolchain_key.py,
# script/lib/toolchain-fetch.sh fetches the sources and script/lib/toolchain-build.sh builds
# them. A cold build's noise goes to a log, named on failure.
#
# The entry sets, before it calls cached_toolchain:
#   toolchain_name    windows or web, which names the cache and the messages
#   toolchain         the CMake toolchain file both libraries are built with
#   recipe            a number to change when a step changes what is installed in a way the
#                     options do not show
#   compiler_versions the compiler's packages, as PACKAGE=VERSION
#   qt_options, jpeg_options
#   qt_patches        patches of ours to Qt's source, paths from the top of the tree, applied in
#                     order before it is built; a toolchain without any may leave it unset
# shellcheck disable=SC2154 # those are the entry's

# shellcheck source=script/lib/toolchain-fetch.sh
. "$repo/script/lib/toolchain-fetch.sh"
# shellcheck source=script/lib/toolchain-build.sh
. "$repo/script/lib/toolchain-build.sh"

say() { echo "$toolchain_name-toolchain: $*" >&2; }
minutes() { echo "$(($1 / 60)) min $(($1 % 60)) s"; }

# Runs one step of the build into the log, saying how long it took, or where it failed.
run() {
  local what=$1 start=$SECONDS
  shift
  say "$what"
  echo "== $what: $*" >>"$log"
  if ! "$@" >>"$log" 2>&1; then
    say "$what failed; the log is $log. Its end:"
    tail -n 40 "$log" >&2
    exit 1
  fi
  local took
  took=$(minutes $((SECONDS - start)))
  echo "== $what took $took" >>"$log"
  say "$what took $took"
}

# The sources are the host's own versions. A mismatched Qt would need its own host tools.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

key_tool=$repo/buildhelpers/toolchain_key.py
declare -p qt_patches >/dev/null 2>&1 || qt_patches=()
# What a toolchain is built from, for the libjpeg-turbo version given, as the key's fields.
key_fields_of() {
  key_fields=(
    --recipe "$recipe" --toolchain-file "$toolchain"
    --source "qt6-base=$qt_version" --source "libjpeg-turbo=$1"
    "${compiler_versions[@]/#/--compiler=}"
    "${jpeg_options[@]/#/--option=libjpeg-turbo=}"
    "${qt_options[@]/#/--option=qt6-base=}"
    "${qt_patches[@]/#/--patch=qt6-base=$repo/}"
  )
}
key_text_of() {
  key_fields_of "$1"
  "$key_tool" text "${key_fields[@]}"
}
# Readable versions in the name, but no epoch colon (it would break lists of paths) and no plus
# sign, which CMake code that puts paths into regular expressions would misread.
readable() {
  local version=${1#*:}
  echo "${version//[^[:alnum:].-]/_}"
}
key_of() {
  local hash
  # A command substitution runs without errexit: a key tool that fails must stop the script
  # here, not key an empty text.
  hash=$(key_text_of "$1" | sha256sum | cut -c 1-16) || return 1
  echo "qt-$(readable "$qt_version")-jpeg-$(readable "$1")-$hash"
}

# cached_toolchain QT-VERSION JPEG-VERSION
cached_toolchain() {
  qt_version=$1 jpeg_version=$2
  key=$(key_of "$jpeg_version")
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/stavello/$toolchain_name-toolchain
  prefix=$cache/$key

  # A toolchain built from another release's libjpeg-turbo, as the host's could not be
  # fetched, is found through a link named for the host's version.
  if [[ -d $prefix ]]; then
    readlink -f "$prefix"
    return 0
  fi

  # A second run for the same key waits for the first instead of building it again.
  mkdir -p "$cache"
  exec 9>"$cache/$key.lock"
  if ! flock -n 9; then
    say "waiting for another run that builds $key"
    flock 9
  fi
  if [[ -d $prefix ]]; then
    readlink -f "$prefix"
    return 0
  fi

  # Everything is built in a scratch directory and installed into a staging copy of the prefix
  # beside the cache entry, on the same file system; the entry appears by one rename once all is
  # in place, so an interrupted build never leaves a half-made one. A run killed outright leaves
  # both directories behind, some gigabytes; the list of them lets the next build of the key
  # remove them, under the lock.
  leftovers=$cache/$key.scratch
  if [[ -f $leftovers ]]; then
    xargs -r -d '\n' rm -rf <"$leftovers"
  fi
  work=$(mktemp -d "${TMPDIR:-/tmp}/stavello-$toolchain_name-toolchain.XXXXXX")
  stage=$(mktemp -d "$cache/.staging-$key.XXXXXX")
  printf '%s\n' "$work" "$stage" >"$leftovers"
  trap 'rm -rf "$work" "$stage" "$leftovers"' EXIT
  trap 'exit 130' INT TERM HUP
  log=$cache/$key.log
  : >"$log"

  say "building $key, 10 to 40 minutes on two cores; the log is $log"
  fetch_sources "$work" "$qt_version" "$jpeg_version"
  local patch
  for patch in "${qt_patches[@]}"; do
    run "patching qt6-base with ${patch##*/}" patch -d "$qt_source" -p1 --forward --batch \
      -i "$repo/$patch"
  done
  if [[ $jpeg_fetched != "$jpeg_version" ]]; then
    jpeg_version=$jpeg_fetched
    # The toolchain is named for what it is built from; a link named for the host's version
    # leads to it, so that the next run finds it without asking the archive again.
    host_prefix=$prefix
    key=$(key_of "$jpeg_version")
    prefix=$cache/$key
    if [[ -d $prefix ]]; then
      ln -sfn "$key" "$host_prefix"
      echo "$prefix"
      return 0
    fi
  fi
  build_toolchain "$work" "$stage" "$prefix" "$toolchain" \
    "$qt_source" "$qt_version" "$jpeg_source" "$jpeg_version"

  key_fields_of "$jpeg_version"
  "$key_tool" write "$stage$prefix" "${key_fields[@]}"
  cp "$log" "$stage$prefix/$toolchain_name-toolchain.log"
  mv -T "$stage$prefix" "$prefix"
  if [[ -n ${host_prefix:-} ]]; then
    ln -sfn "$key" "$host_prefix"
  fi
  rm -f "$log"
  say "built $key in $(minutes $SECONDS)"
  echo "$prefix"
}
