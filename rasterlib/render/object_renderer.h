#pragma once
// One label object as a bitmap: the C++ face of the rendering library.
//
// Kinds 0 (printer font text), 1 (PDF417), 2 (Windows font text), 3 (barcode),
// 4 (picture) and 5 (text block) give a bitmap; lines and boxes (7, 8, 9) are
// drawn straight into whole-label bitmaps. The bitmap is already turned by the
// object's rotation and inverted when it is reversed. A blank value, a file
// that cannot be read or a value the symbology refuses gives no bitmap.
//
// Text needs a QGuiApplication (see font_support.h).

#include <optional>
#include <utility>

#include "model/bitmap.h"
#include "model/label_model.h"
#include "model/label_picture.h"  // bitmap_origin: where a bitmap goes on the label
#include "rasterlib/render/render_context.h"

namespace lbl::raster {

std::optional<Bitmap> render_bitmap(const LabelObject& object, const RenderContext& context);

// The same, and the object's x_end and y_end receive the bitmap's width and
// height in dots (left as they were when there is no bitmap): for the C entry
// points, whose callers ask for it. Printing uses render_bitmap and leaves the
// object as it is.
std::optional<Bitmap> render_object_bitmap(LabelObject& object, const RenderContext& context);

// The unturned, unreversed picture of the object (what render_bitmap turns).
std::optional<Bitmap> render_upright(const LabelObject& object, const RenderContext& context);

}  // namespace lbl::raster
