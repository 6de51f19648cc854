# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A minimal root of another Debian release, to build in with that release's tools where the
# host's are too old: script/web builds in one of Debian 13 on Debian 12, whose emscripten cannot
# build Qt 6.8. in_release_root makes the root once with mmdebstrap, from the archive the host's
# apt is set up for (script/debian-sources), with the packages named, and caches it under
# ${XDG_CACHE_HOME:-~/.cache}/stavello/roots/<release>-<hash of the packages>. It then runs the
# command in it, as the calling user, with the checkout and the cache mounted at their own paths,
# so that what the command builds there is where the host expects it; the mounts go with the
# command. Needs root, or sudo.
#
#   in_release_root RELEASE PACKAGE... -- COMMAND...
# shellcheck disable=SC2154 # repo is the entry's

in_release_root() {
  local release=$1 packages=()
  shift
  while [[ $1 != -- ]]; do
    packages+=("$1")
    shift
  done
  shift
  local as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
      echo "release-root: making and entering a Debian $release root needs root, or sudo" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  local cache=${XDG_CACHE_HOME:-$HOME/.cache}/stavello
  local name
  name=$release-$(printf '%s\n' "${packages[@]}" | sort -u | sha256sum | cut -c 1-16)
  local root=$cache/roots/$name
  mkdir -p "$cache/roots"
  # A second run that needs the same root waits for the first to make it.
  exec 8>"$cache/roots/$name.lock"
  flock 8
  if [[ ! -d $root ]]; then
    echo "release-root: making a Debian $release root to build in: $root" >&2
    local sources staging
    sources=$(mktemp)
    staging=$cache/roots/.staging-$name
    "${as_root[@]}" rm -rf "$staging"
    "$repo/script/debian-sources" sources "$release" >"$sources"
    local list
    list=$(IFS=,; echo "${packages[*]}")
    if ! "${as_root[@]}" mmdebstrap --quiet --mode=root --variant=minbase \
      --include="$list" "$release" "$staging" "$sources" >&2; then
      rm -f "$sources"
      echo "release-root: mmdebstrap could not make the root" >&2
      return 1
    fi
    rm -f "$sources"
    "${as_root[@]}" mv -T "$staging" "$root"
  fi
  exec 8>&-
  # The mounts the command needs in the root, taken down when it ends. /dev is mounted with all
  # below it, as a slave, so that taking its copy down never takes down the system's.
  # shellcheck disable=SC2016 # expanded by the inner shell
  local in_root='
    set -euo pipefail
    root=$1 repo=$2 cache=$3 user=$4 home=$5
    shift 5
    mounted=()
    unmount() {
      local index
      for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
        umount -R "${mounted[index]}" || umount -R -l "${mounted[index]}" || true
      done
    }
    trap unmount EXIT
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    mounted+=("$root/dev")
    mount -t proc proc "$root/proc"
    mounted+=("$root/proc")
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    for path in "$repo" "$cache"; do
      mkdir -p "$root$path"
      mount --bind "$path" "$root$path"
      mounted+=("$root$path")
    done
    chroot --userspec="$user" "$root" /usr/bin/env -i HOME="$home" LANG=C.UTF-8 \
      TERM="${TERM:-dumb}" CI="${CI:-}" XDG_CACHE_HOME="${cache%/stavello}" \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      /bin/bash -c "cd \"\$0\" && exec \"\$@\"" "$repo" "$@"
  '
  local arguments=("$root" "$repo" "$cache" "$(id -u):$(id -g)" "$HOME" "$@")
  # In a mount namespace of its own, the mounts are gone when the command ends, however it ends.
  # Where / is no mount point, as in a chroot (check-release runs CI in one), no namespace's
  # mounts can be made private; there they are made beside the chroot's and taken down after.
  if "${as_root[@]}" unshare --mount --propagation private true 2>/dev/null; then
    "${as_root[@]}" unshare --mount --propagation private -- /bin/bash -c "$in_root" - \
      "${arguments[@]}"
  else
    "${as_root[@]}" /bin/bash -c "$in_root" - "${arguments[@]}"
  fi
}
