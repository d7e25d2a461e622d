#pragma once
// A whole label drawn into one bitmap from the objects' own bitmaps, for the
// languages that print a reversed page as one picture.

#include <optional>

#include "model/bitmap.h"
#include "model/label_model.h"

namespace lbl {

// The objects in label coordinates (dots) drawn on a width x height bitmap:
// texts, barcodes, PDF417 and pictures as the renderer gives them (each at
// its corner as turned), lines, bars and boxes drawn directly; reference data
// is left out. With turned (labels printed in direction 1 or 3) the objects
// are laid out on a height x width label and the result is turned a quarter
// clockwise, so that it is width x height. None when the size is not a
// sensible label.
std::optional<Bitmap> label_bitmap(const ObjectRenderer& render, const LabelObject* objects, int count, int width,
                                   int height, bool turned);

}  // namespace lbl
