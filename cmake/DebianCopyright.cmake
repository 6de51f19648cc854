# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack once it has installed the Debian package's files in its staging folder, before it
# packs them (CPACK_PRE_BUILD_SCRIPTS): the package's copyright file, in Debian's machine-readable
# format, written beside the changelog from the licence data in the tree as it is packed, so that
# it always says what the files say. buildhelpers/write_copyright.py reads that format with
# python3-debian, which only packing needs.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(staging ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(copyright ${staging}/${CPACK_STAVELLO_DOC_DIR}/copyright)
execute_process(
  COMMAND ${CPACK_STAVELLO_SOURCE_DIR}/buildhelpers/write_copyright.py
          ${CPACK_STAVELLO_SOURCE_DIR} ${copyright}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Writing the package's copyright file failed (${status}), as said above; "
                      "the writer needs python3-debian")
endif()
# The mode every installed file has, whatever the umask of whoever packs.
file(CHMOD ${copyright} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
