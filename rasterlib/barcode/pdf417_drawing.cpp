/*
 * Draws a PDF417 symbol. zint encodes the bytes with clamped options, then each dark module is
 * filled as a module_width by row_height block of dots, so the bitmap is columns × module by rows
 * × row_height.
 */
#include "rasterlib/barcode/pdf417_drawing.h"

#include <algorithm>

#include "rasterlib/barcode/zint_symbol.h"
#include "rasterlib/bitmap/raster_limits.h"

namespace lbl::raster {

std::optional<Bitmap> draw_pdf417(std::string_view data, const Pdf417Geometry& geometry) {
  const int module = std::clamp(geometry.module_width, 1, 50);
  // A row height of 0 or below means three modules, so module 2 gives rows of 6 dots. Larger
  // heights are capped at 500.
  const int row_height = geometry.row_height > 0 ? std::min(geometry.row_height, 500) : 3 * module;
  ZintOptions options;
  options.option_1 = std::clamp(geometry.security, 0, 8);
  options.option_2 = std::clamp(geometry.columns, 0, 30);
  ZintSymbol symbol = zint_encode(BARCODE_PDF417, data, options);
  if (!symbol) return std::nullopt;
  const int columns = symbol->width, rows = symbol->rows;
  // The size is checked in long long before the Bitmap is allocated.
  if (!size_is_reasonable(static_cast<long long>(columns) * module, static_cast<long long>(rows) * row_height))
    return std::nullopt;
  Bitmap out(columns * module, rows * row_height);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns;) {
      if (!zint_module(*symbol, r, c)) {
        ++c;
        continue;
      }
      int end = c + 1;
      while (end < columns && zint_module(*symbol, r, end)) ++end;
      out.fill_rect(c * module, r * row_height, (end - c) * module, row_height);
      c = end;
    }
  }
  return out;
}

}  // namespace lbl::raster
