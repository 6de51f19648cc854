# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What makes Stavello a web page: the browser's platform plugin linked in, the program linked for
# size, and a static folder to copy to any web server, which the install step makes: the page,
# Qt's loader, the program's script and WebAssembly, the icon and the notices of the libraries
# linked in.

stavello_link_qt_plugins(Stavello Qt6::QWasmIntegrationPlugin)
# Every byte is downloaded before the first frame, so the link optimises for size, as the
# toolchain's Qt is compiled.
target_link_options(Stavello PRIVATE -Oz)

# The page calls the loader's entry function, which Qt exports under this name.
get_target_property(program_name Stavello OUTPUT_NAME)
set(export_name createStavello)
set_target_properties(Stavello PROPERTIES QT_WASM_EXPORT_NAME ${export_name})
set(page ${CMAKE_CURRENT_BINARY_DIR}/web/stavello.html)
configure_file(web/stavello.html.in ${page} @ONLY)
install(FILES
  ${page}
  web/stavello.css
  ${QT6_INSTALL_PREFIX}/plugins/platforms/qtloader.js
  $<TARGET_FILE_DIR:Stavello>/${program_name}.js
  $<TARGET_FILE_DIR:Stavello>/${program_name}.wasm
  DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/ui/images/stavello-64.png DESTINATION . RENAME stavello.png)

# The notices of the libraries linked in, served beside the page; its About box links them.
include(ThirdPartyNotices.cmake)
stavello_install_third_party_notices(web)
