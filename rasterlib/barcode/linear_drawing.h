#pragma once
// Bars of an encoded one-dimensional symbol drawn to exact dot widths, with
// guard bars, add-on and human-readable line.

#include <optional>

#include "model/bitmap.h"
#include "rasterlib/barcode/linear_symbol.h"

namespace lbl::raster {

struct BarGeometry {
  int narrow = 2;   // narrow element (module) in dots
  int wide = 5;     // wide element in dots (narrow/wide symbologies)
  int height = 60;  // bar height in dots
  int guard = 0;    // EAN/UPC: how far the guard bars reach below the other bars
  bool readable = false;
  int readable_position = 1;  // 0 left, 1 centre, 2 right of the bars (not EAN/UPC)
  int char_gap = 0;           // extra dots between readable characters
  // POSTNET
  int postal_bar = 4;     // bar width in dots
  int postal_short = 10;  // height of a short bar
  int postal_pitch = 10;  // from one bar's left edge to the next one's
};

// Readable text cell of a symbol drawn with the given narrow width.
struct ReadableCell {
  int width;
  int height;
  int gap_above;  // between the bars and the text
};
ReadableCell readable_cell(const LinearSymbol& symbol, const BarGeometry& geometry);

// Empty when the result would be unreasonably large.
std::optional<Bitmap> draw_linear(const LinearSymbol& symbol, const BarGeometry& geometry);

}  // namespace lbl::raster
