#pragma once
// PCX pictures of 1 bit (one plane), 4 bits (one packed plane or four bit
// planes), 8 bits (256 colours) and 24 bits (three 8-bit planes), reduced to
// one bit per dot: a pixel darker than middle grey is black.

#include <optional>
#include <string_view>

#include "model/bitmap.h"

namespace lbl::raster {

std::optional<Bitmap> read_pcx(std::string_view bytes);

}  // namespace lbl::raster
