# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer and zip of stavello.exe: `cpack` in a Windows build tree, or
# script/package-windows. The installer, made with NSIS, puts the program in
# Program Files\Stavello with an uninstaller, and adds it to the Start menu and to the installed
# programs list; the zip holds the program alone, for those who would rather not install it.
include(cmake/PackageDescription.cmake)
set(CPACK_GENERATOR NSIS ZIP)
# A 64-bit installer for the 64-bit program: it installs in the 64-bit programs' folder and
# registers in the 64-bit registry, and it runs under Wine as Debian installs it, without Wine's
# 32-bit half. CPack writes these lines into the script's head, where a target must be chosen;
# the second names Stavello where NSIS would name itself, at the foot of every page. (CPack's own
# CPACK_NSIS_BRANDING_TEXT asks NSIS to trim the text's box, which NSIS cannot do off Windows.)
string(JOIN "\n" CPACK_NSIS_DEFINES
  "Target amd64-unicode"
  "BrandingText '${PROJECT_NAME} ${PROJECT_VERSION}'")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})

# The program names its file, and carries its icon as the .ico the build gathers for it.
get_target_property(program_name Stavello OUTPUT_NAME)
set(program_file ${program_name}${CMAKE_EXECUTABLE_SUFFIX})
get_target_property(program_icon Stavello SOURCES)
list(FILTER program_icon INCLUDE REGEX "\\.ico$")
list(LENGTH program_icon icon_count)
if(NOT icon_count EQUAL 1)
  message(FATAL_ERROR "The installer takes the program's one .ico; its sources hold "
                      "'${program_icon}'")
endif()

# The GPL asks that the program come with its text: beside the program, and on the installer's
# licence page.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
install(FILES ${CPACK_RESOURCE_FILE_LICENSE} DESTINATION . RENAME COPYING.txt)

# Program Files\Stavello. The project's name also names the Start-menu folder, the installed
# programs list's entry and its registry key, with no version in them, so that a later version
# installed over this one replaces it there too.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${PROJECT_NAME})
set(CPACK_NSIS_DISPLAY_NAME ${PROJECT_NAME})
set(CPACK_NSIS_PACKAGE_NAME ${PROJECT_NAME})
# The installed programs list shows the icon of the installed program itself.
set(CPACK_NSIS_INSTALLED_ICON_NAME ${program_file})
set(CPACK_NSIS_MUI_ICON ${program_icon})
set(CPACK_NSIS_MUI_UNIICON ${program_icon})
# The Start-menu entry, and the installer's last page's offer to start the program. The program
# is at the top of its folder, not in a bin folder below it.
set(CPACK_PACKAGE_EXECUTABLES ${program_name} ${PROJECT_NAME})
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN ${program_file})
# Sharp text on the installer's pages on a screen above 100 %.
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The pages wear Stavello's own pictures, which tools/DrawPictures draws from the same sources as
# the icon (script/draw-pictures).
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP
    ${PROJECT_SOURCE_DIR}/app/images/installer-welcome.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP})
set(CPACK_NSIS_MUI_HEADERIMAGE ${PROJECT_SOURCE_DIR}/app/images/installer-header.bmp)

include(CPack)
