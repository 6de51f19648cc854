# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by CPack as it packs the Debian package, once the generator is chosen
# (CPACK_PROJECT_CONFIG_FILE), with the CPACK_STAVELLO_ settings of Packaging.cmake: what only the
# package needs, so that configuring, building and installing the program need no Debian tool.

# Two packages of the same commit are the same bytes: CPack stamps the archive and every file in
# it with SOURCE_DATE_EPOCH. Where whoever packs gives none, it is worked out here, as CPack runs,
# so that a commit made since the build was configured counts.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND ${CPACK_STAVELLO_SOURCE_DIR}/buildhelpers/source-date-epoch.sh
            ${CPACK_STAVELLO_SOURCE_DIR}
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

# data/changelog is the package's changelog, in Debian's format, which dpkg-parsechangelog reads.
# Its newest entry must be the release that the top CMakeLists.txt names, whose version and day
# the program, the AppStream description and the manual page give; whoever signs it is the
# package's maintainer, read afresh at each packing so that a new entry's signer counts.
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(NOT DPKG_PARSECHANGELOG)
  message(FATAL_ERROR "Packing the Debian package needs dpkg-parsechangelog, to read "
                      "${CPACK_STAVELLO_CHANGELOG}: install dpkg-dev")
endif()
function(stavello_changelog_field field variable)
  execute_process(
    COMMAND ${DPKG_PARSECHANGELOG} -l ${CPACK_STAVELLO_CHANGELOG} -S ${field}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

stavello_changelog_field(Version newest_version)
if(NOT newest_version STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "data/changelog's newest entry is version ${newest_version}, the "
                      "project's ${CPACK_PACKAGE_VERSION}: give this version an entry")
endif()
# The day as the entry writes it, whatever its zone: "Tue, 15 Dec 2026 ..." is 2026-12-15.
stavello_changelog_field(Date newest_date)
if(NOT newest_date MATCHES "^[A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
  message(FATAL_ERROR "data/changelog's newest entry has no date: ${newest_date}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([1-9])$" "0\\1" day ${day})
string(REGEX REPLACE "^([1-9])$" "0\\1" month ${month})
if(NOT "${year}-${month}-${day}" STREQUAL CPACK_STAVELLO_RELEASE_DATE)
  message(FATAL_ERROR "data/changelog's newest entry, of version ${newest_version}, is dated "
                      "${year}-${month}-${day}, the release ${CPACK_STAVELLO_RELEASE_DATE} "
                      "(STAVELLO_RELEASE_DATE): give both the day of the release")
endif()
stavello_changelog_field(Maintainer CPACK_PACKAGE_CONTACT)
