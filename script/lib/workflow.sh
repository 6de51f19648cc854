# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# run_workflow PRESET BUILD PREFIX: runs the workflow preset of a build against the toolchain in
# PREFIX, configured afresh where its build directory BUILD was configured against another. CMake
# keeps the Qt it found in its cache, whatever toolchain the preset names now, so that a build
# made before the toolchain changed would go on linking, and packing, the former one.
run_workflow() {
  local preset=$1 build=$2 prefix=$3 fresh=()
  local cache=$build/CMakeCache.txt
  if [[ -f $cache ]] && ! grep -qxF "Qt6_DIR:PATH=$prefix/lib/cmake/Qt6" "$cache"; then
    echo "$preset: configuring afresh against $prefix" >&2
    fresh=(--fresh)
  fi
  cmake --workflow --preset "$preset" "${fresh[@]}"
}
