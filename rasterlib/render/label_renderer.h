#pragma once
// A whole label in one bitmap, every object in place: the printer's view of
// the label for printer types that take the label as one graphic, and the
// preview of lbl render.

#include <optional>

#include "model/bitmap.h"
#include "model/label_model.h"
#include "rasterlib/render/render_context.h"

namespace lbl::raster {

// Objects are in label coordinates (dots). width and height are the size of
// the bitmap wanted. With turned (labels printed in direction 1 or 3) the
// label is drawn width by height rotated: objects are laid out on a label
// height dots wide and width dots high, and the result is turned a quarter
// clockwise. Reference data (data kind 2) is not drawn; objects that give no
// bitmap are left out.
std::optional<Bitmap> render_label(const LabelObject* objects, int count, int width, int height, bool turned,
                                   const RenderContext& context);

}  // namespace lbl::raster
