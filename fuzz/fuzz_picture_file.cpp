// Picture files of picture objects: PCX, ETO and BMP readers, and scaling.
#include <cstdint>
#include <string_view>

#include "rasterlib/picture/eto_format.h"
#include "rasterlib/picture/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto picture = lbl::raster::read_picture_bytes(bytes)) {
    lbl::raster::scale_picture(*picture, picture->width / 2 + 1, 0, false, 0);
    // ETO holds sides up to 32767 dots; within that it gives back what it was given.
    if (picture->width <= 32767 && picture->height <= 32767) {
      auto again = lbl::raster::read_eto(lbl::raster::write_eto(*picture));
      if (!again || again->bytes != picture->bytes) __builtin_trap();
    }
  }
  return 0;
}
