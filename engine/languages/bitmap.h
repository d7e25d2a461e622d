#pragma once
// One-bit pictures as the rendering library makes them: rows padded to whole
// bytes, most significant bit leftmost, 1 = black.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "label_model.h"

namespace lbl {

struct Bitmap {
  int width = 0;   // dots
  int height = 0;  // dots
  int stride = 0;  // bytes per row
  std::vector<std::uint8_t> bytes;

  const std::uint8_t* row(int y) const { return bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride); }
};

// Renders one object as the printer should print it (turned by its rotation
// for kinds other than pictures and text blocks) and sets its fields 56 and 60
// to the bitmap's width and height. None for a blank value or a failure.
using ObjectRenderer = std::function<std::optional<Bitmap>(LabelObject& object)>;

}  // namespace lbl
