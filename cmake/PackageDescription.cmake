# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What every package of the program says of itself, whatever it is packed as: the Debian package
# (Packaging.cmake) and the Windows installer and zip (PackagingWindows.cmake).
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts, as the program reports it
set(CPACK_PACKAGE_VENDOR "The Stavello developers")
set(CPACK_STRIP_FILES ON)
