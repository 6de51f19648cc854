# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 GCC. script/windows-toolchain builds
# Qt and libjpeg-turbo with this file, and Stavello's Windows build uses it too, so both sides
# agree on compiler, runtime and search paths:
#
#   prefix=$(script/windows-toolchain | tail -n 1)
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DCMAKE_PREFIX_PATH="$prefix"
#
# The cross-built Qt remembers that its moc, rcc and uic are the host's, under /usr.
#
# A build that runs its tests adds -DCMAKE_CROSSCOMPILING_EMULATOR=wine. It is not set here, so
# that building Qt never starts Wine, and so that adding it to a build does not change this file,
# whose text is part of the key under which the built Qt is cached.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix flavour of the compiler, not the win32 one: its libstdc++ has std::thread, std::mutex
# and std::future, which Qt and our own code use.
set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Libraries, headers and CMake packages come from MinGW's own tree and from the prefixes the
# build names in CMAKE_PREFIX_PATH (the cross-built Qt and libjpeg-turbo), never from the host's
# /usr, whose libraries are Linux ones. Programs are the exception: moc, rcc and uic are the
# host's, from qt6-base-dev-tools.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program is one .exe that needs no DLL beside it: libgcc, libstdc++ and winpthread are
# linked in as well as Qt, so it imports only the DLLs that come with Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
