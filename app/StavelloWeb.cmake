# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What makes Stavello a web page: the browser's platform plugin linked in, the program linked for
# size, and a static folder to copy to any web server, which the install step makes: the page and
# its script, Qt's loader, the program's script and WebAssembly, the manifest and icons that make
# it an installable app, its offline worker and the notices of the libraries linked in.

# Makes a program target a page, as stavello.html with its loader, its script and its files, and
# installs them at the top of the install folder, in the install component named, where given:
# one excluded from a plain install, which bench/web-page's floor page is installed by. The texts
# named are those the page downloads beside it, which its script fetches as soon as it loads.
#   stavello_web_page(TARGET [COMPONENT NAME] [DOWNLOADED_TEXTS FILE...])
function(stavello_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMPONENT" "DOWNLOADED_TEXTS")
  set(component "")
  if(arg_COMPONENT)
    set(component COMPONENT ${arg_COMPONENT} EXCLUDE_FROM_ALL)
  endif()
  stavello_link_qt_plugins(${target} Qt6::QWasmIntegrationPlugin)
  # Every byte is downloaded before the first frame, so the link optimises for size, as the
  # toolchain's Qt is compiled. Embind makes its calls into the program without new Function,
  # which a host's Content-Security-Policy refuses unless it allows 'unsafe-eval' for the whole
  # page. The program runs in a page's window alone, never in a worker or Node, whose start-up
  # code the script leaves out.
  target_link_options(${target} PRIVATE -Oz -sDYNAMIC_EXECUTION=0 -sENVIRONMENT=web)

  # The page calls the loader's entry function, which Qt exports under this name.
  set(program_name stavello)
  set(export_name createStavello)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${program_name}
                                             QT_WASM_EXPORT_NAME ${export_name})
  set(web_texts "")
  foreach(file IN LISTS arg_DOWNLOADED_TEXTS)
    get_filename_component(name ${file} NAME)
    list(APPEND web_texts "\"${name}\"")
  endforeach()
  list(JOIN web_texts ", " web_texts)
  # The page, its script, its manifest and its offline worker, whose list of files
  # buildhelpers/finish_web_site.py writes after the install.
  set(page_source ${PROJECT_SOURCE_DIR}/app/web)
  set(page_files "")
  foreach(name IN ITEMS stavello.html stavello-page.js stavello.webmanifest stavello-worker.js)
    configure_file(${page_source}/${name}.in ${CMAKE_CURRENT_BINARY_DIR}/web/${name} @ONLY)
    list(APPEND page_files ${CMAKE_CURRENT_BINARY_DIR}/web/${name})
  endforeach()
  install(FILES
    ${page_files}
    ${page_source}/stavello.css
    ${page_source}/stavello-192.png
    ${page_source}/stavello-512.png
    ${page_source}/stavello-maskable-512.png
    ${QT6_INSTALL_PREFIX}/plugins/platforms/qtloader.js
    $<TARGET_FILE_DIR:${target}>/${program_name}.js
    $<TARGET_FILE_DIR:${target}>/${program_name}.wasm
    DESTINATION . ${component})
  install(FILES ${PROJECT_SOURCE_DIR}/ui/images/stavello-64.png DESTINATION . RENAME stavello.png
          ${component})
endfunction()

get_property(downloaded_texts GLOBAL PROPERTY STAVELLO_WEB_TEXTS)
stavello_web_page(Stavello DOWNLOADED_TEXTS ${downloaded_texts})

# The notices of the libraries linked in, served beside the page; its About box links them.
include(ThirdPartyNotices.cmake)
stavello_install_third_party_notices(web)
