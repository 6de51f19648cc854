# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Qt plugins a static Qt links into a program of ours, for Windows or for the browser: the
# platforms named, and of the rest of Qt's default set the native style, which draws the program
# as Windows draws its own, but not the image formats: the program decodes its JPEG pictures
# itself, and Qt reads the PNG icons without a plugin. On Windows the program and its window
# tests link the same set, so the tests meet the style users see.
function(stavello_link_qt_plugins target)
  qt_import_plugins(${target} INCLUDE ${ARGN} EXCLUDE_BY_TYPE imageformats)
endfunction()
