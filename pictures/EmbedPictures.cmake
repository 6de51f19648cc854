# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a C++ source that holds the given JPEG files as byte arrays, one store entry each,
# named by the file's name without its extension: one table for the pictures at the size the
# window lays them out in, one for the same pictures at twice that size.
#   cmake -DOUTPUT=<file.cpp> -DSINGLE=<a.jpg;b.jpg;...> -DDOUBLE=<a.jpg;b.jpg;...>
#         -P EmbedPictures.cmake

# Appends each file's bytes to `arrays` and an entry for it to the list `entries`, the arrays
# numbered on from `index`.
function(embed files)
  foreach(input IN LISTS files)
    get_filename_component(name "${input}" NAME_WE)
    file(READ "${input}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
           "\\1\n    " bytes "${bytes}")
    string(APPEND arrays "constexpr std::uint8_t Entry${index}[] = {\n    ${bytes}};\n\n")
    string(APPEND entries "    {\"${name}\", Entry${index}},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  set(arrays "${arrays}" PARENT_SCOPE)
  set(entries "${entries}" PARENT_SCOPE)
  set(index ${index} PARENT_SCOPE)
endfunction()

set(arrays "")
set(index 0)
set(entries "")
embed("${SINGLE}")
set(single_entries "${entries}")
set(entries "")
embed("${DOUBLE}")
set(double_entries "${entries}")

file(WRITE "${OUTPUT}.new" "\
// Generated from the JPEG files in pictures/images and images-2x; do not edit.
#include <cstdint>

#include \"PictureStore.h\"

namespace stavello {
namespace {

${arrays}constexpr StoreEntry SingleEntries[] = {
${single_entries}};

constexpr StoreEntry DoubleEntries[] = {
${double_entries}};

}  // namespace

std::span<const StoreEntry> StoreEntries(PictureScale scale) {
  if (scale == PictureScale::Double) {
    return DoubleEntries;
  }
  return SingleEntries;
}

}  // namespace stavello
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
