#pragma once
// PDF417 symbols: zint encodes, we draw every module at its size in dots.

#include <optional>
#include <string_view>

#include "model/bitmap.h"

namespace lbl::raster {

struct Pdf417Geometry {
  int module_width = 2;  // dots
  int row_height = 6;    // dots; 0 = three times the module width
  int columns = 0;       // data columns 1 to 30; 0 = chosen by the encoder
  int security = 2;      // error correction level 0 to 8
};

// The symbol of the given bytes; empty when zint refuses them.
std::optional<Bitmap> draw_pdf417(std::string_view data, const Pdf417Geometry& geometry);

}  // namespace lbl::raster
