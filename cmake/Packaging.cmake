# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian package of the program: `cpack -G DEB` in a build tree, or script/package.
include(cmake/PackageDescription.cmake)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stavello)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${STAVELLO_SYNOPSIS})
# The long description is the AppStream description's, written as Debian shows it. CPack strips
# the blanks that start the description's last line, which would undo an indented list item's
# last line, unless an empty line follows it; that one CPack drops.
stavello_long_description(debian long_description)
set(CPACK_PACKAGE_DESCRIPTION "${long_description}\n")
set(CPACK_PACKAGE_HOMEPAGE_URL ${STAVELLO_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package's directories get the same mode whatever the umask of whoever builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # stavello_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links are found from the binary. Qt loads its platform plugins and
# finds its fonts at run time, so those are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core | fonts-liberation2")
# On a Wayland desktop Qt runs natively through its Wayland platform; without it the program
# still starts, through XWayland, where the desktop has that. Qt's own texts, such as the answer
# box's context menu, come in the desktop's language from Qt's translations, and Chinese and
# Japanese need a font with their characters: a small one unless the desktop has Noto's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-translations-l10n, fonts-droid-fallback | fonts-noto-cjk")

# What the package alone needs is done as CPack packs it, so that configuring, building and
# installing the program need none of Debian's own tools: cmake/DebianPacking.cmake checks the
# changelog against the release and takes the maintainer and the packages' time stamp, and
# cmake/DebianCopyright.cmake writes the copyright file. CPack hands them the settings below.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/DebianPacking.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianCopyright.cmake)
set(CPACK_STAVELLO_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_STAVELLO_CHANGELOG ${PROJECT_SOURCE_DIR}/data/changelog)
set(CPACK_STAVELLO_RELEASE_DATE ${STAVELLO_RELEASE_DATE})
set(CPACK_STAVELLO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/stavello)

include(CPack)
