#include "LoadJPEGResource.h"

#include "JpegDecoder.h"
#include "PictureStore.h"

namespace stavello {

bool LoadJPEGResource(std::string_view name, std::optional<Picture>& slot) {
  const StoreEntry* entry = FindStoreEntry(name);
  if (entry == nullptr) {
    return false;
  }
  slot = DecodeJpeg(entry->bytes);
  return true;
}

}  // namespace stavello
