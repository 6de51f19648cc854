# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The libraries linked into the Windows program and the web page ask that their notices and
# licences come with them. They are written from the toolchain the program is linked against,
# which script/windows-toolchain or script/web-toolchain marks with its key, and installed at the
# top of the install folder, as THIRD-PARTY-NOTICES.txt. The key's one reader finds it on every
# configure, so that a toolchain given since the last one is the one the notices describe.
#   stavello_install_third_party_notices(windows|web)
function(stavello_install_third_party_notices build)
  set(toolchain_key_reader ${PROJECT_SOURCE_DIR}/buildhelpers/toolchain_key.py)
  execute_process(
    COMMAND ${toolchain_key_reader} find ${CMAKE_PREFIX_PATH}
    OUTPUT_VARIABLE toolchain_key OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${toolchain_key_reader} ${toolchain_key})
  get_filename_component(toolchain_prefix ${toolchain_key} DIRECTORY)
  set(notices_writer ${PROJECT_SOURCE_DIR}/buildhelpers/write_third_party_notices.py)
  set(notices_file ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
  add_custom_command(
    OUTPUT ${notices_file}
    COMMAND ${notices_writer} ${build} ${toolchain_prefix} ${notices_file}
    DEPENDS ${notices_writer} ${toolchain_key_reader} ${toolchain_key}
    COMMENT "Writing the third-party notices of the libraries linked into the program"
    VERBATIM)
  add_custom_target(third_party_notices ALL DEPENDS ${notices_file})
  install(FILES ${notices_file} DESTINATION .)
endfunction()
