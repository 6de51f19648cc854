# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What makes Stavello a web page: the browser's platform plugin linked in, the program linked for
# size, and a static folder to copy to any web server, which the install step makes: the page and
# its script, Qt's loader, the program's script and WebAssembly, the manifest and icons that make
# it an installable app, its offline worker and the notices of the libraries linked in.

stavello_link_qt_plugins(Stavello Qt6::QWasmIntegrationPlugin)
# Every byte is downloaded before the first frame, so the link optimises for size, as the
# toolchain's Qt is compiled. Embind makes its calls into the program without new Function, which
# a host's Content-Security-Policy refuses unless it allows 'unsafe-eval' for the whole page. The
# program runs in a page's window alone, never in a worker or Node, whose start-up code the
# script leaves out.
target_link_options(Stavello PRIVATE -Oz -sDYNAMIC_EXECUTION=0 -sENVIRONMENT=web)

# The page calls the loader's entry function, which Qt exports under this name.
get_target_property(program_name Stavello OUTPUT_NAME)
set(export_name createStavello)
set_target_properties(Stavello PROPERTIES QT_WASM_EXPORT_NAME ${export_name})
# The page, its script, its manifest and its offline worker, whose list of files
# buildhelpers/finish_web_site.py writes after the install.
set(page_files "")
foreach(name IN ITEMS stavello.html stavello-page.js stavello.webmanifest stavello-worker.js)
  configure_file(web/${name}.in ${CMAKE_CURRENT_BINARY_DIR}/web/${name} @ONLY)
  list(APPEND page_files ${CMAKE_CURRENT_BINARY_DIR}/web/${name})
endforeach()
install(FILES
  ${page_files}
  web/stavello.css
  web/stavello-192.png
  web/stavello-512.png
  web/stavello-maskable-512.png
  ${QT6_INSTALL_PREFIX}/plugins/platforms/qtloader.js
  $<TARGET_FILE_DIR:Stavello>/${program_name}.js
  $<TARGET_FILE_DIR:Stavello>/${program_name}.wasm
  DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/ui/images/stavello-64.png DESTINATION . RENAME stavello.png)

# The notices of the libraries linked in, served beside the page; its About box links them.
include(ThirdPartyNotices.cmake)
stavello_install_third_party_notices(web)
