# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What every package of the program says of itself, whatever it is packed as: the Debian package
# (Packaging.cmake) and the Windows installer and zip (PackagingWindows.cmake).
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts, as the program reports it
set(CPACK_PACKAGE_VENDOR "The Stavello developers")
# The maintainer is who signs the changelog's newest entry, read afresh at each configure so that
# a new entry's signer is never hidden behind an older one kept in the cache.
stavello_changelog_field(Maintainer maintainer)
set(CPACK_PACKAGE_CONTACT "${maintainer}")
set(CPACK_STRIP_FILES ON)
