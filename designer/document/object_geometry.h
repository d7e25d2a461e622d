#pragma once
// Where a label object lies on the label: its bounds from its anchor, the
// derived extents of lines and boxes, and which object a point hits.

#include <optional>

#include "model/label_model.h"

namespace lbl::design {

struct Bounds {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Bounds&) const = default;
};

// Texts, PDF417 and barcodes (kinds 0 to 3) are placed by one corner of
// their bounds, the anchor (x, y). Which corner depends on the rotation and
// on the printer model's anchor rule (0 or 1):
//
//   rotation  rule 0         rule 1
//   0         left, top      left, bottom
//   1         right, top     left, top
//   2         right, bottom  right, top
//   3         left, bottom   right, bottom
//
// width and height are the size of the turned bitmap. Rule 0 is where the
// printer path puts the bitmap (bitmap_origin). Rules other than 1 count as 0.
Bounds anchor_bounds(int anchor_rule, int rotation, int x, int y, int width, int height);
// The anchor whose bounds have this top-left corner and size: the inverse of
// anchor_bounds.
void anchor_from_bounds(int anchor_rule, int rotation, const Bounds& bounds, int& x, int& y);

// The bounds of an object whose bitmap (when it has one) is width by height:
// kinds 0 to 3 by the anchor rule; pictures and text blocks from (x, y);
// lines, bars and boxes from (x, y) to their end point (not normalised: a
// line keeps its direction).
Bounds object_bounds(const LabelObject& object, int anchor_rule, int width, int height);

// Lines, bars and boxes: width and height are the extents to the end point;
// a line (kind 7) is straight (font 1) when it is horizontal or vertical and
// diagonal (font 0) otherwise.
void derive_shape_fields(LabelObject& object);

// The object under a point (dots): the first in array order whose line
// passes within 6 dots of it (kind 7), whose rectangle holds it (kinds 8
// and 9, edges included), or whose bounds hold it (left and top included,
// right and bottom not). None when no object is hit.
std::optional<int> hit_object(const LabelObject* objects, int count, int x, int y);

// Within distance dots of the segment from (x0, y0) to (x1, y1).
bool near_line(int px, int py, int x0, int y0, int x1, int y1, int distance);

}  // namespace lbl::design
