# Writes a C++ source that holds the given JPEG files as byte arrays, one store entry each,
# named by the file's name without its extension.
#   cmake -DOUTPUT=<file.cpp> -DINPUTS=<a.jpg;b.jpg;...> -P EmbedPictures.cmake
set(arrays "")
set(entries "")
set(index 0)
foreach(input IN LISTS INPUTS)
  get_filename_component(name "${input}" NAME_WE)
  file(READ "${input}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    "
         bytes "${bytes}")
  string(APPEND arrays "constexpr std::uint8_t Entry${index}[] = {\n    ${bytes}};\n\n")
  string(APPEND entries "    {\"${name}\", Entry${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}.new" "// Generated from the JPEG files in pictures/images; do not edit.
#include <cstdint>

#include \"PictureStore.h\"

namespace stavello {
namespace {

${arrays}constexpr StoreEntry Entries[] = {
${entries}};

}  // namespace

std::span<const StoreEntry> StoreEntries() { return Entries; }

}  // namespace stavello
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
