# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A student downloads the page before its first frame, and needs one language of the ten. So the
# page carries English alone, Stavello's and Qt's, in the program, and every other language's
# catalogues are files in texts/ beside the page, which it downloads for the student's language
# alone (ui/WebTexts.h says how). In the program, each of those catalogues has a placeholder of
# its name, a copy of the English one, so that Qt's own search among the catalogues chooses the
# language exactly as where all are built in. Qt's catalogues are cut down to the texts of the
# widgets the program shows, some sixth of them.
#
# Qt draws the page's text in the fonts it builds in, DejaVu Sans and DejaVu Sans Mono, which have
# no Chinese or Japanese characters and no bold face. The drill's bold numbers come in the program,
# in DejaVu Sans Mono Bold cut down to ASCII, from fonts-dejavu-core. The characters of each
# Chinese or Japanese catalogue come in a font of that language's beside the page,
# texts/cjk_<language>.ttf, cut down to them from Debian's fonts-droid-fallback. ui/CMakeLists.txt
# includes this with catalogues and qt_catalogues, Stavello's and Qt's, each language's and
# English's.
set(catalogue_tool ${PROJECT_SOURCE_DIR}/buildhelpers/web_catalogues.py)
set(texts ${CMAKE_CURRENT_BINARY_DIR}/texts)
set(placeholders ${CMAKE_CURRENT_BINARY_DIR}/catalogue-placeholders)
set(built_in ${CMAKE_CURRENT_BINARY_DIR}/built-in-catalogues)
file(MAKE_DIRECTORY ${texts} ${placeholders} ${built_in})

set(downloaded "")
set(built_in_catalogues "")
set(placeholder_catalogues "")
set(cjk_catalogues_ja "")
set(cjk_catalogues_zh_CN "")
# Each catalogue, Qt's cut down first, goes beside the page or, English's, into the program.
foreach(catalogue IN LISTS catalogues qt_catalogues)
  get_filename_component(name ${catalogue} NAME)
  string(REGEX REPLACE "^(stavello|qtbase)_(.*)\\.qm$" "\\1" family ${name})
  string(REGEX REPLACE "^(stavello|qtbase)_(.*)\\.qm$" "\\2" language ${name})
  if(language STREQUAL "en")
    set(destination ${built_in}/${name})
  else()
    set(destination ${texts}/${name})
  endif()
  if(family STREQUAL "qtbase")
    add_custom_command(OUTPUT ${destination}
      COMMAND ${catalogue_tool} trim $<TARGET_FILE:Qt6::lconvert> ${catalogue} ${destination}
      DEPENDS ${catalogue} ${catalogue_tool}
      VERBATIM)
  else()
    add_custom_command(OUTPUT ${destination}
      COMMAND ${CMAKE_COMMAND} -E copy ${catalogue} ${destination}
      DEPENDS ${catalogue}
      VERBATIM)
  endif()
  if(language STREQUAL "en")
    list(APPEND built_in_catalogues ${destination})
  else()
    list(APPEND downloaded ${destination})
    # Built in English, under the name Qt's search finds.
    add_custom_command(OUTPUT ${placeholders}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${built_in}/${family}_en.qm ${placeholders}/${name}
      DEPENDS ${built_in}/${family}_en.qm
      VERBATIM)
    list(APPEND placeholder_catalogues ${placeholders}/${name})
    if(language MATCHES "^(ja|zh_CN)$")
      list(APPEND cjk_catalogues_${language} ${destination})
    endif()
  endif()
endforeach()
qt_add_resources(ui ui_translations
  PREFIX /translations
  BASE ${built_in}
  OPTIONS --format-version 1
  FILES ${built_in_catalogues}
)
qt_add_resources(ui ui_catalogue_placeholders
  PREFIX /translations
  BASE ${placeholders}
  OPTIONS --format-version 1
  FILES ${placeholder_catalogues}
)

set(STAVELLO_CJK_FONT /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf
    CACHE FILEPATH "A font with the Chinese and Japanese characters (Debian's fonts-droid-fallback)")
set(STAVELLO_BOLD_MONOSPACED_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
    CACHE FILEPATH "DejaVu Sans Mono Bold (Debian's fonts-dejavu-core)")
set(cjk_languages ja zh_CN)
foreach(language IN LISTS cjk_languages)
  set(font ${texts}/cjk_${language}.ttf)
  add_custom_command(OUTPUT ${font}
    COMMAND ${catalogue_tool} font $<TARGET_FILE:Qt6::lconvert> ${language} ${STAVELLO_CJK_FONT}
            ${font}
            ${cjk_catalogues_${language}}
    DEPENDS ${catalogue_tool} ${STAVELLO_CJK_FONT} ${cjk_catalogues_${language}}
    VERBATIM)
  list(APPEND downloaded ${font})
endforeach()
add_custom_target(web_texts ALL DEPENDS ${downloaded})
install(FILES ${downloaded} DESTINATION texts)
# The languages whose texts a page downloads, which its script needs to fetch them as soon as it
# loads: app/StavelloWeb.cmake writes them into it.
set_property(GLOBAL PROPERTY STAVELLO_WEB_TEXTS ${downloaded})
# The catalogues and fonts then replace the placeholders as the program loads them
# (ui/WebTexts.h); a program that builds them in, as bench/'s floor page, has no placeholders.
list(JOIN cjk_languages "," cjk_language_list)
target_compile_definitions(ui PRIVATE STAVELLO_DOWNLOADED_TEXTS
                                      STAVELLO_CJK_LANGUAGES="${cjk_language_list}")

# Apart from Qt's own fonts, under :/fonts, which Qt adds itself; AddBuiltInFonts adds this.
set(fonts ${CMAKE_CURRENT_BINARY_DIR}/stavello-fonts)
file(MAKE_DIRECTORY ${fonts})
add_custom_command(OUTPUT ${fonts}/bold-monospaced.ttf
  COMMAND ${catalogue_tool} ascii ${STAVELLO_BOLD_MONOSPACED_FONT} ${fonts}/bold-monospaced.ttf
  DEPENDS ${catalogue_tool} ${STAVELLO_BOLD_MONOSPACED_FONT}
  VERBATIM)
qt_add_resources(ui ui_fonts
  PREFIX /stavello-fonts
  BASE ${fonts}
  OPTIONS --format-version 1
  FILES ${fonts}/bold-monospaced.ttf
)
