# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page downloads every text it carries. Qt's catalogues are cut down to the texts of the
# widgets the program shows, some tenth of them, and the Chinese and Japanese characters that
# these and the program's own texts hold come in a font cut down to them from Debian's
# fonts-droid-fallback: Qt draws the page's text in the fonts built into it, DejaVu, which has
# none. ui/CMakeLists.txt includes this with qt_catalogues, the catalogues to carry.
set(catalogue_tool ${PROJECT_SOURCE_DIR}/buildhelpers/web_catalogues.py)
set(qt_catalogue_base ${CMAKE_CURRENT_BINARY_DIR}/qt-translations)
file(MAKE_DIRECTORY ${qt_catalogue_base})
set(trimmed_catalogues "")
set(cjk_catalogues "")
foreach(catalogue IN LISTS qt_catalogues)
  get_filename_component(name ${catalogue} NAME)
  set(trimmed ${qt_catalogue_base}/${name})
  add_custom_command(OUTPUT ${trimmed}
    COMMAND ${catalogue_tool} trim $<TARGET_FILE:Qt6::lconvert> ${catalogue} ${trimmed}
    DEPENDS ${catalogue} ${catalogue_tool}
    VERBATIM)
  list(APPEND trimmed_catalogues ${trimmed})
  if(name MATCHES "_(ja|zh_CN)\\.qm$")
    list(APPEND cjk_catalogues ${trimmed})
  endif()
endforeach()
set(qt_catalogues ${trimmed_catalogues})

set(STAVELLO_CJK_FONT /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf
    CACHE FILEPATH "A font with the Chinese and Japanese characters (Debian's fonts-droid-fallback)")
set(cjk_font ${CMAKE_CURRENT_BINARY_DIR}/fonts/stavello-cjk.ttf)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fonts)
add_custom_command(OUTPUT ${cjk_font}
  COMMAND ${catalogue_tool} font $<TARGET_FILE:Qt6::lconvert> ${STAVELLO_CJK_FONT} ${cjk_font}
          ${PROJECT_SOURCE_DIR}/translations/stavello_ja.ts
          ${PROJECT_SOURCE_DIR}/translations/stavello_zh_CN.ts ${cjk_catalogues}
  DEPENDS ${catalogue_tool} ${STAVELLO_CJK_FONT} ${cjk_catalogues}
          ${PROJECT_SOURCE_DIR}/translations/stavello_ja.ts
          ${PROJECT_SOURCE_DIR}/translations/stavello_zh_CN.ts
  VERBATIM)
qt_add_resources(ui ui_fonts
  PREFIX /fonts
  BASE ${CMAKE_CURRENT_BINARY_DIR}/fonts
  OPTIONS --format-version 1
  FILES ${cjk_font}
)
target_compile_definitions(ui PRIVATE STAVELLO_CJK_FONT=":/fonts/stavello-cjk.ttf")
