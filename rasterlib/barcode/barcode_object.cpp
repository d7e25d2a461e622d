/*
 * Turns a barcode object's fields into clamped bar geometry and draws its value as a linear
 * symbol, with the symbology taken from the object's font field and its template passed to the
 * encoder.
 */
#include "rasterlib/barcode/barcode_object.h"

#include <algorithm>

#include "rasterlib/barcode/linear_symbol.h"
#include "rasterlib/text/text_encoding.h"
#include "text/text_util.h"

namespace lbl::raster {

BarGeometry bar_geometry(const LabelObject& o) {
  BarGeometry g;
  g.narrow = std::clamp(o.narrow, 1, 100);
  // A width of zero or less falls back to the narrow element, so wide and narrow elements then
  // draw alike.
  g.wide = std::clamp(o.width > 0 ? o.width : o.narrow, 1, 300);
  g.height = std::clamp(o.height, 1, 20000);
  g.guard = std::clamp(o.guard, 0, 2000);
  // Only the value 1 turns the readable line on.
  g.readable = o.readable == 1;
  g.readable_position = std::clamp(o.readable_position, 0, 2);
  g.char_gap = std::clamp(o.gap, -100, 1000);
  g.postal_bar = std::clamp(o.width, 1, 100);
  g.postal_short = std::clamp(o.narrow, 1, 20000);
  g.postal_pitch = std::clamp(o.gap, 0, 1000);
  return g;
}

std::optional<Bitmap> render_barcode(const LabelObject& o) {
  std::string_view value = field_text(o.value);
  if (is_blank(value)) return std::nullopt;
  std::optional<LinearSymbol> symbol = encode_linear(o.font, value, field_text(o.template_));
  if (!symbol) return std::nullopt;
  return draw_linear(*symbol, bar_geometry(o));
}

}  // namespace lbl::raster
