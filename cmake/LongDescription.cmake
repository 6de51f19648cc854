# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's long description lives in the AppStream description's template, where gettext
# finds it for the translators; buildhelpers/describe.py writes it for the package and the
# manual page.
set(STAVELLO_METAINFO_TEMPLATE ${PROJECT_SOURCE_DIR}/data/metainfo.xml.in)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${STAVELLO_METAINFO_TEMPLATE} ${PROJECT_SOURCE_DIR}/buildhelpers/describe.py)

# The description as `debian` or `man` wants it.
function(stavello_long_description format variable)
  execute_process(
    COMMAND ${PROJECT_SOURCE_DIR}/buildhelpers/describe.py ${STAVELLO_METAINFO_TEMPLATE} ${format}
    OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
