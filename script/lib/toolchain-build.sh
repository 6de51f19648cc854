# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The build part of the toolchains' scripts (script/lib/toolchain-cache.sh): build_toolchain,
# which builds libjpeg-turbo and Qt from their unpacked sources with a toolchain file and the
# entry's configure options, jpeg_options and qt_options, which the toolchain's key records, and
# installs them into a staging copy of the prefix. It runs each step with run, which logs it.
# shellcheck disable=SC2154 # the options are the entry's

# Builds one library in the scratch directory and installs it into the staging copy; it runs
# within build_toolchain, whose locals name the directories, the toolchain file and the flags.
build_one() {
  local name=$1 source=$2 build=$work/${1%% *}
  shift 2
  run "configuring $name" cmake -S "$source" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_C_FLAGS="$relative_paths" -DCMAKE_CXX_FLAGS="$relative_paths" "$@"
  run "building $name" cmake --build "$build"
  run "installing $name" env DESTDIR="$stage" cmake --install "$build"
}

# build_toolchain WORK STAGE PREFIX TOOLCHAIN-FILE QT-SOURCE QT-VERSION JPEG-SOURCE JPEG-VERSION
# Builds in WORK and installs into STAGE$PREFIX what is to be used at PREFIX; fails if an
# installed file names WORK or STAGE, which both go away.
build_toolchain() {
  local work=$1 stage=$2 prefix=$3 toolchain=$4
  local qt_source=$5 qt_version=$6 jpeg_source=$7 jpeg_version=$8
  # Source file names that the libraries keep (in assertion messages) are relative to the
  # scratch directory, so that the built files do not depend on its random name.
  local relative_paths=-ffile-prefix-map=$work/=

  build_one "libjpeg-turbo $jpeg_version" "$jpeg_source" "${jpeg_options[@]}"
  # Qt finds the libjpeg-turbo just built in the staging copy of the prefix; its installed
  # packages find it again at the prefix, through the toolchain file's search paths.
  build_one "qt6-base $qt_version" "$qt_source" -DCMAKE_PREFIX_PATH="$stage$prefix" \
    "${qt_options[@]}"

  # Qt's qmake metadata (.prl and .pri files) records the build tree it came from, as any
  # installed Qt's does, and where it found libjpeg-turbo: the staging copy, which is put right
  # here for qmake's sake. CMake builds read none of it. Nothing else may name the staging copy
  # or the scratch directory.
  local qmake_metadata=(--include='*.prl' --include='*.pri') leaks
  # shellcheck disable=SC2016 # perl expands these, not the shell
  { grep -rlF "${qmake_metadata[@]}" "$stage$prefix" "$stage$prefix" || true; } |
    from=$stage$prefix to=$prefix xargs -r perl -pi -e 's/\Q$ENV{from}\E/$ENV{to}/g'
  leaks=$(
    grep -rlF "${qmake_metadata[@]}" "$stage" "$stage$prefix" || true
    grep -rlF --exclude='*.prl' --exclude='*.pri' -e "$stage" -e "$work" "$stage$prefix" || true
  )
  if [[ -n $leaks ]]; then
    say "these installed files name $stage or $work:"
    echo "$leaks" >&2
    exit 1
  fi
}
