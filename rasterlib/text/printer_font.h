#pragma once
// Printer-resident fonts (text objects of kind 0) drawn on screen and in
// whole-label bitmaps: with the Windows face that the printer type's MFont
// value names, or with our monospaced stand-in.

#include <QString>

#include "rasterlib/render/render_context.h"

namespace lbl {
struct LabelObject;
}

namespace lbl::raster {

struct PrinterFontFace {
  QString face;
  bool bold = false;
  bool italic = false;
};

PrinterFontFace printer_font_face(const LabelObject& object, const RenderContext& context);

}  // namespace lbl::raster
