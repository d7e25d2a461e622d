#pragma once
// The one-bit-per-dot bitmap of the whole system: what the rendering library
// draws, the generators send and the designer shows. Rows padded to whole
// bytes, most significant bit leftmost, 1 = black.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/label_model.h"

namespace lbl {

struct Bitmap {
  int width = 0;   // dots
  int height = 0;  // dots
  int stride = 0;  // bytes per row, (width + 7) / 8
  std::vector<std::uint8_t> bytes;

  Bitmap() = default;
  // A white bitmap; negative sizes give an empty one.
  Bitmap(int w, int h);

  bool empty() const { return width <= 0 || height <= 0; }
  bool get(int x, int y) const { return (bytes[static_cast<std::size_t>(y) * stride + (x >> 3)] >> (7 - (x & 7))) & 1; }
  void set(int x, int y) { bytes[static_cast<std::size_t>(y) * stride + (x >> 3)] |= std::uint8_t(0x80u >> (x & 7)); }
  void clear(int x, int y) {
    bytes[static_cast<std::size_t>(y) * stride + (x >> 3)] &= std::uint8_t(~(0x80u >> (x & 7)));
  }
  std::uint8_t* row(int y) { return bytes.data() + static_cast<std::size_t>(y) * stride; }
  const std::uint8_t* row(int y) const { return bytes.data() + static_cast<std::size_t>(y) * stride; }

  // Paints the rectangle black (or white), clipped to the bitmap; a rectangle
  // with a negative extent is taken from its other corner.
  void fill_rect(int x, int y, int w, int h, bool black = true);
  // ORs the black dots of source into this bitmap with source's top-left at
  // (x, y), clipped.
  void draw(const Bitmap& source, int x, int y);
  // Black becomes white and white black; padding bits stay 0.
  void invert();
  int count_black() const;
};

// The bitmap turned clockwise by quarter turns (rotation 0 to 3 = 0, 90, 180,
// 270 degrees, y pointing down as on the label).
Bitmap rotated(const Bitmap& source, int quarter_turns);

// Nearest-neighbour scaling to the given size (each at least 1).
Bitmap scaled(const Bitmap& source, int width, int height);

// Renders one object as the printer should print it (turned by its rotation
// for kinds other than pictures and text blocks). None for a blank value or a
// failure. The object is read, never written.
using ObjectRenderer = std::function<std::optional<Bitmap>(const LabelObject& object)>;

}  // namespace lbl
