# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The fetch part of the toolchains' scripts (script/lib/toolchain-cache.sh): fetch_sources gets
# Debian's source packages of Qt and libjpeg-turbo, with a private apt configuration, from the
# archive the host's apt is set up for (script/debian-sources), and unpacks them. It runs each
# step with run and say, and adds apt's output to the log.
# shellcheck disable=SC2154 # log is the cache's

# Debian's upstream version, epoch and revision taken off, which names the unpacked source:
# 6.4.2+dfsg-10 is 6.4.2+dfsg. buildhelpers/toolchain_key.py means the same by it.
upstream_version() {
  local version=${1#*:}
  echo "${version%-*}"
}

# fetch_sources WORK QT-VERSION JPEG-VERSION
# Unpacks the sources under WORK/sources and sets qt_source and jpeg_source to their folders, and
# jpeg_fetched to the version of libjpeg-turbo fetched: JPEG-VERSION, or where that cannot be
# had, as when a mirror has lost the file, the newest other Debian release's version of the same
# upstream version, since only the toolchain's build uses it. Qt must be QT-VERSION, the host's,
# whose moc, rcc and uic serve it.
fetch_sources() {
  local work=$1 qt_version=$2 jpeg_version=$3
  # Only the deb-src entries of the host's release, so that the system's sources stay as they
  # are, from the archive the host's apt is set up for: a school's mirror or proxy, or Debian's
  # own, as apt names it. apt checks the archive's signed Release files against the keys the
  # host's entries name, and every downloaded file against their checksums.
  local apt_dir=$work/apt sources=$work/sources release archive
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
  # shellcheck source=/dev/null
  release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  : >"$apt_dir/sources.list"
  script/debian-sources sources --types deb-src "$release" \
    >"$apt_dir/sources.list.d/debian.sources"
  local apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
  )
  mkdir "$sources"
  if [[ $(id -u) -eq 0 ]] && id _apt >/dev/null 2>&1; then
    # As root, apt downloads as its unprivileged _apt user, who must be able to write there.
    chmod 755 "$work"
    chown _apt "$sources"
  fi
  run "reading Debian's source index" apt-get "${apt_options[@]}" update
  fetch() {
    (cd "$sources" && apt-get "${apt_options[@]}" source --only-source "$1=$2") >>"$log" 2>&1
  }
  archive=$(grep -h '^URIs:' "$apt_dir/sources.list.d/debian.sources" | cut -d ' ' -f 2- | xargs)

  if ! fetch qt6-base "$qt_version"; then
    say "the source of qt6-base $qt_version, the host's Qt, is not to be had from $archive" \
      "(apt's configuration names it). Upgrade the host's Qt to the archive's version" \
      "(apt-get update, then apt-get upgrade), or set apt up for an archive that has it, and" \
      "run this again. The log is $log. Its end:"
    tail -n 20 "$log" >&2
    exit 1
  fi
  # Mirrors lag and lose files.
  jpeg_fetched=$jpeg_version
  if ! fetch libjpeg-turbo "$jpeg_version"; then
    say "the source of libjpeg-turbo $jpeg_version is not to be had from $archive;" \
      "looking for the same upstream version in Debian's other releases"
    local others
    mapfile -t others < <(script/debian-sources other-releases)
    script/debian-sources sources --types deb-src "${others[@]}" \
      >"$apt_dir/sources.list.d/debian.sources"
    # A release the mirror does not carry fails its part of the update, not the rest.
    apt-get "${apt_options[@]}" update >>"$log" 2>&1 || true
    if ! jpeg_fetched=$(apt-cache "${apt_options[@]}" showsrc libjpeg-turbo 2>>"$log" |
      script/debian-sources same-upstream "$jpeg_version") ||
      ! fetch libjpeg-turbo "$jpeg_fetched"; then
      say "no other release of $archive has the source of libjpeg-turbo" \
        "$(upstream_version "$jpeg_version") either. The log is $log."
      exit 1
    fi
    say "building with libjpeg-turbo $jpeg_fetched instead of the host's $jpeg_version"
  fi
  # shellcheck disable=SC2034 # for the entry
  qt_source=$sources/qt6-base-$(upstream_version "$qt_version")
  # shellcheck disable=SC2034 # for the entry
  jpeg_source=$sources/libjpeg-turbo-$(upstream_version "$jpeg_fetched")
}
