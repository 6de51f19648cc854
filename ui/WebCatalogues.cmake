# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page downloads every text it carries. Qt's catalogues are cut down to the texts of the
# widgets the program shows, some sixth of them. Qt draws the page's text in the fonts it builds
# in, DejaVu Sans and DejaVu Sans Mono, which have no Chinese or Japanese characters and no bold
# face: the characters that the cut-down catalogues and the program's own hold come in a font
# cut down to them from Debian's fonts-droid-fallback, and the drill's bold numbers in DejaVu
# Sans Mono Bold, cut down to ASCII, from fonts-dejavu-core. ui/CMakeLists.txt includes this with
# qt_catalogues, the catalogues to carry.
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
set(STAVELLO_BOLD_MONOSPACED_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
    CACHE FILEPATH "DejaVu Sans Mono Bold (Debian's fonts-dejavu-core)")
# Apart from Qt's own fonts, under :/fonts, which Qt adds itself; AddBuiltInFonts adds these.
set(fonts ${CMAKE_CURRENT_BINARY_DIR}/stavello-fonts)
file(MAKE_DIRECTORY ${fonts})
add_custom_command(OUTPUT ${fonts}/cjk.ttf
  COMMAND ${catalogue_tool} font $<TARGET_FILE:Qt6::lconvert>
          ${STAVELLO_CJK_FONT} ${fonts}/cjk.ttf
          ${PROJECT_SOURCE_DIR}/translations/stavello_ja.ts
          ${PROJECT_SOURCE_DIR}/translations/stavello_zh_CN.ts ${cjk_catalogues}
  DEPENDS ${catalogue_tool} ${STAVELLO_CJK_FONT} ${cjk_catalogues}
          ${PROJECT_SOURCE_DIR}/translations/stavello_ja.ts
          ${PROJECT_SOURCE_DIR}/translations/stavello_zh_CN.ts
  VERBATIM)
add_custom_command(OUTPUT ${fonts}/bold-monospaced.ttf
  COMMAND ${catalogue_tool} ascii ${STAVELLO_BOLD_MONOSPACED_FONT} ${fonts}/bold-monospaced.ttf
  DEPENDS ${catalogue_tool} ${STAVELLO_BOLD_MONOSPACED_FONT}
  VERBATIM)
qt_add_resources(ui ui_fonts
  PREFIX /stavello-fonts
  BASE ${fonts}
  OPTIONS --format-version 1
  FILES ${fonts}/cjk.ttf ${fonts}/bold-monospaced.ttf
)
