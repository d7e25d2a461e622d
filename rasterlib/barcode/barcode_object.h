#pragma once
// Barcode objects (kind 3): the object's fields as bar geometry.

#include <optional>

#include "model/bitmap.h"
#include "model/label_model.h"
#include "rasterlib/barcode/linear_drawing.h"

namespace lbl::raster {

// Field 12 is the wide element, 80 the narrow one (the module of one-width
// symbologies), 16 the bar height, 84 the guard-bar extension, 88 and 92 the
// readable line and its position, 48 the gap between readable characters.
// POSTNET (types 24 and 26) has a fixed geometry that the barcode dialog
// presets per resolution: width the bar width, height the tall bar, narrow
// the short bar and gap the bar pitch.
BarGeometry bar_geometry(const LabelObject& object);

// The upright barcode; empty for a blank value or one the symbology refuses.
std::optional<Bitmap> render_barcode(const LabelObject& object);

}  // namespace lbl::raster
