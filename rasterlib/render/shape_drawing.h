#pragma once
// Lines, bars and boxes (kinds 7, 8 and 9) drawn into a label bitmap.

#include "model/bitmap.h"
#include "model/label_model.h"

namespace lbl::raster {

// Kind 7: with font = 1 a horizontal or vertical line from (x, y) along the
// longer extent, the thickness (gap) across it; otherwise a line of
// that thickness from (x, y) to (x + width, y + height). Kind 8: the rectangle
// of the extents filled (an extent of 0 takes the thickness). Kind 9: the
// rectangle's outline, the thickness drawn inwards.
void draw_shape(Bitmap& target, const LabelObject& object);

}  // namespace lbl::raster
