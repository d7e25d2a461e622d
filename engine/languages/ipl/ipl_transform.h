#pragma once
// IPL printers lay a label out along their own axes: the label's positions
// and rotations are turned into them by the print direction.

#include "model/label_model.h"

namespace lbl {

// The sheet an object lies on, in dots along the label's x and y axes as the
// job geometry gives them, and the size of the object's bitmap (for texts,
// barcodes and pictures; lines and boxes use their own extents).
struct IplSheet {
  int direction = 0;
  int width_dots = 0;   // sheet width dots
  int height_dots = 0;  // sheet height dots
};

// Turns the object's position (and, for lines and boxes, its extents) into
// the printer's axes and its rotation into the printer's field rotation.
// Pictures and text blocks keep their top-left corner: their origin moves by
// the bitmap's width and height (bitmap_width, bitmap_height) by rotation.
void ipl_transform(LabelObject& object, const IplSheet& sheet, int bitmap_width, int bitmap_height);

}  // namespace lbl
