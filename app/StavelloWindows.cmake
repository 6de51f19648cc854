# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What makes stavello.exe a Windows program: no console, the platform plugin it runs on linked
# in, and the resources Explorer and Windows read: its icon, its version block and its manifest.

set_target_properties(Stavello PROPERTIES WIN32_EXECUTABLE ON)

# The program runs on Windows' own platform, in Windows' own style.
stavello_link_qt_plugins(Stavello Qt6::QWindowsIntegrationPlugin)

# MAINICON holds the icon at every size drawn. Windows picks the size nearest what it shows, and
# scales any it lacks from another, blurred; these are the sizes it shows at the usual density.
foreach(size IN ITEMS 16 32 48 256)
  if(NOT size IN_LIST STAVELLO_ICON_SIZES)
    message(FATAL_ERROR "Windows shows the icon at ${size} pixels, which is not one of "
                        "STAVELLO_ICON_SIZES")
  endif()
endforeach()
find_program(ICOTOOL icotool REQUIRED)
set(icon_file ${CMAKE_CURRENT_BINARY_DIR}/stavello.ico)
set(icon_images "")
set(icotool_images "")
foreach(size IN LISTS STAVELLO_ICON_SIZES)
  set(image ${PROJECT_SOURCE_DIR}/ui/images/stavello-${size}.png)
  list(APPEND icon_images ${image})
  # Sizes up to 128 are kept as bitmaps, which every reader of icons knows; larger ones as PNG,
  # as Windows keeps them, at a tenth of the size.
  if(size LESS_EQUAL 128)
    list(APPEND icotool_images ${image})
  else()
    list(APPEND icotool_images --raw=${image})
  endif()
endforeach()
add_custom_command(
  OUTPUT ${icon_file}
  COMMAND ${ICOTOOL} --create --output=${icon_file} ${icotool_images}
  DEPENDS ${icon_images}
  COMMENT "Gathering the program icon's sizes in stavello.ico"
  VERBATIM)

# The version block gives the four parts of the project's version; a part it does not name is 0.
foreach(part IN ITEMS MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    set(PROJECT_VERSION_${part} 0)
  endif()
endforeach()
get_target_property(program_name Stavello OUTPUT_NAME)
set(program_file ${program_name}${CMAKE_EXECUTABLE_SUFFIX})
set(manifest_file ${CMAKE_CURRENT_SOURCE_DIR}/stavello.exe.manifest)
set(resources ${CMAKE_CURRENT_BINARY_DIR}/Stavello.rc)
string(JOIN "," version_numbers ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR}
            ${PROJECT_VERSION_PATCH} ${PROJECT_VERSION_TWEAK})
configure_file(Stavello.rc.in ${resources} @ONLY)
set_source_files_properties(${resources} PROPERTIES
  OBJECT_DEPENDS "${icon_file};${manifest_file}")
target_sources(Stavello PRIVATE ${resources} ${icon_file})

# The notices of the libraries linked in go beside the program, so the installer and the zip
# carry them.
include(ThirdPartyNotices.cmake)
stavello_install_third_party_notices(windows)
