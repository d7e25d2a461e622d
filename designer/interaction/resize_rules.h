#pragma once
// What the end of a handle drag does to an object: lines and boxes take
// their normalised end points, every other kind its anchor from the new
// bounds, and an object whose bounds changed size its new character,
// bar or picture sizes by its kind's rule.

#include "document/object_geometry.h"
#include "model/label_model.h"

namespace lbl::design {

// A drawn or dragged line or box of at most this many dots across and down
// is not made.
constexpr int kSmallestShape = 10;
bool too_small(const Bounds& drag);

// A line from its drag rectangle (start L, T; end R, B): the start is the
// left end (the top end of a vertical line); font 1 for a horizontal or
// vertical line, 0 for a diagonal one. Bounds and extents follow.
void adjust_line(LabelObject& line, const Bounds& drag);
// A bar or box: x, y the top-left and x end, y end the bottom-right corner.
void adjust_box(LabelObject& box, const Bounds& drag);

// Kinds 0 to 6 placed at the bounds: pictures and text blocks by their
// top-left corner, texts, PDF417 and barcodes by their anchor.
void place_at_bounds(LabelObject& object, const Bounds& bounds, int anchor_rule);
// Any kind moved to bounds that keep its size: lines, bars and boxes with
// both end points (their direction kept), the others as place_at_bounds.
void move_to_bounds(LabelObject& object, const Bounds& bounds, int anchor_rule);

// The sizes an object takes when its bounds went from w0 by h0 to w by h
// dots: a picture its width and height; a PDF417 one step of width (1 to 9)
// or two of height (8 to 58) per direction; a barcode its bar height by the
// change; a text its character width in proportion and its height as the
// new height; a text block (and a text with a content template) both sizes
// in proportion. Sizes stay between 1 and 9999.
void resize_object(LabelObject& object, int w, int h, int w0, int h0);

}  // namespace lbl::design
