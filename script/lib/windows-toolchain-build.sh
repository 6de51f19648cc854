# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The build part of script/windows-toolchain, which sources it: the configure options of
# libjpeg-turbo and Qt, which the toolchain's key records, and build_toolchain, which builds both
# from their unpacked sources with the toolchain file and installs them into a staging copy of
# the prefix. It runs each step with the entry's run, which logs it.

jpeg_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DENABLE_SHARED=OFF  # one static library, linked into each .exe
  -DWITH_TURBOJPEG=OFF  # Qt and Stavello use the libjpeg API alone
  -DREQUIRE_SIMD=ON  # fail, rather than quietly build the slow decoder, when nasm is missing
)

qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF  # static: the program is one .exe with nothing beside it
  # The host's Qt of the same version provides moc, rcc, uic and their CMake packages.
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  # Core, Gui, Widgets and Test are all the program and its tests use.
  -DFEATURE_concurrent=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_xml=OFF
  # The program paints with the raster engine. FEATURE_opengl alone leaves Windows' dynamic
  # OpenGL on; the input switch turns all of it off.
  -DFEATURE_opengl=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  # Qt builds its DirectWrite font engine, which the windows platform plugin draws text with,
  # only when Direct2D is on; turned off, the plugin does not link. Direct2D 1.1 adds nothing
  # but a second platform plugin, direct2d, which the program does not use.
  -DFEATURE_direct2d1_1=OFF
  # The windows platform plugin reads tablets through the third-party wintab headers, which
  # Debian's source package leaves out. Stavello is driven by the keyboard and needs no tablet
  # events; without them the plugin needs no wintab.
  -DFEATURE_tabletevent=OFF
  # Qt's bundled copies, built for Windows with it: MinGW has none of these libraries.
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_icu=OFF
  # JPEG through the libjpeg-turbo built here, the one Stavello decodes its pictures with, so
  # that each .exe holds one libjpeg.
  -DINPUT_libjpeg=system
  -DFEATURE_system_jpeg=ON
)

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
