#pragma once
// A whole label as one picture: lines, bars and boxes drawn here, every other
// object placed as the object renderer draws it. The rendering library's
// whole-label drawing and the printer languages that send a label (a reversed
// page, say) as one graphic compose it the same way.

#include <optional>
#include <utility>

#include "model/bitmap.h"
#include "model/label_model.h"

namespace lbl {

// Kind 7: with font = 1 a horizontal or vertical line from (x, y) along the
// longer extent, the thickness (gap) across it; otherwise a line of that
// thickness from (x, y) to (x + width, y + height). Kind 8: the rectangle of
// the extents filled (an extent of 0 takes the thickness). Kind 9: the
// rectangle's outline, the thickness drawn inwards.
void draw_shape(Bitmap& target, const LabelObject& object);

// Where a bitmap of the object goes on the label: its top-left corner. The
// object's (x, y) is the corner where its upright top-left ends up after the
// turn, so a turned bitmap moves left and up; pictures and text blocks keep
// their top-left corner at (x, y).
std::pair<int, int> bitmap_origin(const LabelObject& object, int bitmap_width, int bitmap_height);

// The objects (label coordinates, dots) on a width x height picture; reference
// data and objects that give no bitmap are left out. With turned (labels
// printed in direction 1 or 3) the objects are laid out on a label height dots
// wide and width dots high and the result is turned a quarter clockwise. None
// when the size is not one a label can have.
std::optional<Bitmap> compose_label(const ObjectRenderer& render, const LabelObject* objects, int count, int width,
                                    int height, bool turned);

}  // namespace lbl
