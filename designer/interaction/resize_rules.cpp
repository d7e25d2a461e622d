/*
 * Applies the end of a handle drag or a move to a label object. Lines and boxes get normalised end
 * points, then set_shape_fields derives their shape fields and copies the end points into bounds.
 * Other kinds are placed at the new bounds by top-left corner or anchor. resize_object turns the
 * old and new bounds extents into new sizes by kind, using scaled for proportional sizes and
 * bounded_size to keep every result between 1 and kMaxCharacterSize.
 */
#include "interaction/resize_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "forms/font_choice.h"
#include "text/text_util.h"

namespace lbl::design {

namespace {

constexpr int kPdf417WidthMin = 1, kPdf417WidthMax = 9;
constexpr int kPdf417HeightMin = 8, kPdf417HeightMax = 58;

int bounded_size(double v) {
  // Values below 1 become 1, for example 0.4 gives 1.
  if (!(v >= 1)) return 1;  // also NaN
  return static_cast<int>(std::min<double>(v, kMaxCharacterSize));
}

// size scaled as the bounds went from old_extent to extent (single precision,
// truncated); unchanged when either is 0.
int scaled(int size, int extent, int old_extent) {
  if (old_extent == 0 || size == 0) return size;
  // Example: size 20 with old extent 100 gives 5 per unit; a new extent of 150 gives 150 / 5 = 30.
  const float per_unit = static_cast<float>(old_extent) / static_cast<float>(size);
  return bounded_size(std::trunc(static_cast<float>(extent) / per_unit));
}

void set_shape_fields(LabelObject& o) {
  derive_shape_fields(o);
  // bounds is set after derive_shape_fields, so it holds the normalised end points in left, top,
  // right, bottom order.
  o.bounds[0] = o.x, o.bounds[1] = o.y, o.bounds[2] = o.x_end, o.bounds[3] = o.y_end;
}

}  // namespace

bool too_small(const Bounds& d) {
  return std::abs(d.right - d.left) <= kSmallestShape && std::abs(d.bottom - d.top) <= kSmallestShape;
}

void adjust_line(LabelObject& o, const Bounds& d) {
  // Example: a drag from (50, 10) to (20, 40) has right < left, so the line starts at (20, 40) and
  // ends at (50, 10).
  const bool reversed = d.right < d.left || (d.right == d.left && d.bottom < d.top);
  o.x = reversed ? d.right : d.left;
  o.y = reversed ? d.bottom : d.top;
  o.x_end = reversed ? d.left : d.right;
  o.y_end = reversed ? d.top : d.bottom;
  set_shape_fields(o);
  o.font = (d.bottom == d.top || d.right == d.left) ? 1 : 0;
}

void adjust_box(LabelObject& o, const Bounds& d) {
  o.x = std::min(d.left, d.right);
  o.y = std::min(d.top, d.bottom);
  o.x_end = std::max(d.left, d.right);
  o.y_end = std::max(d.top, d.bottom);
  set_shape_fields(o);
}

void place_at_bounds(LabelObject& o, const Bounds& b, int anchor_rule) {
  if (o.is_anchored()) {
    anchor_from_bounds(anchor_rule, o.rotation, b, o.x, o.y);
  } else {
    o.x = b.left;
    o.y = b.top;
  }
  o.bounds[0] = b.left, o.bounds[1] = b.top, o.bounds[2] = b.right, o.bounds[3] = b.bottom;
}

void move_to_bounds(LabelObject& o, const Bounds& b, int anchor_rule) {
  if (!o.is_shape()) {
    place_at_bounds(o, b, anchor_rule);
    return;
  }
  o.x = b.left, o.y = b.top, o.x_end = b.right, o.y_end = b.bottom;
  set_shape_fields(o);
}

void resize_object(LabelObject& o, int w, int h, int w0, int h0) {
  // With an odd rotation, the object's own width runs along the screen's height, so the extents
  // swap.
  const bool turned = (o.rotation & 1) != 0;
  // Across and down as the object's own text or bars run.
  const int along = turned ? h : w, along0 = turned ? h0 : w0;
  const int across = turned ? w : h, across0 = turned ? w0 : h0;
  switch (o.object_kind()) {
    case ObjectKind::Picture:
      o.width = bounded_size(along);
      o.height = bounded_size(across);
      return;
    case ObjectKind::TextBlock:
      o.width = scaled(o.width, along, along0);
      o.height = scaled(o.height, across, across0);
      return;
    case ObjectKind::Pdf417:
      // Each call changes a PDF417 by at most one width step and one height step of 2, whatever
      // the size of the drag. Example: height 56 grown gives 58, then stays.
      if (along < along0 && o.width > kPdf417WidthMin) --o.width;
      if (along > along0 && o.width < kPdf417WidthMax) ++o.width;
      if (across < across0 && o.height > kPdf417HeightMin) o.height -= 2;
      if (across > across0 && o.height < kPdf417HeightMax) o.height += 2;
      return;
    // The bar height changes by the same number of dots as the extent across. Example: height 100
    // with across going from 80 to 110 gives 130.
    case ObjectKind::Barcode: o.height = bounded_size(static_cast<double>(o.height) + (across - across0)); return;
    case ObjectKind::WindowsText:
      // A Windows text that is not a date or time and has a template scales both sizes. Every
      // other Windows text follows the printer text rule below.
      if (o.date_time == 0 && !field_text(o.template_).empty()) {
        o.width = scaled(o.width, along, along0);
        o.height = scaled(o.height, across, across0);
        return;
      }
      [[fallthrough]];
    case ObjectKind::PrinterText:
      if (along != along0) o.width = scaled(o.width, along, along0);
      // The height becomes the new extent itself (bounded), not a proportion of the old height.
      if (across != across0) o.height = bounded_size(across);
      return;
    default: return;
  }
}

}  // namespace lbl::design
