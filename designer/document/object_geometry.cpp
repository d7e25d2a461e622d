/*
 * Works out where label objects lie on the label and which one a point hits. anchor_bounds and
 * anchor_from_bounds both read the same corner table from anchor_corner, so one undoes the other.
 * Lines, bars and boxes take their bounds from their two end points, and pictures and text blocks
 * from their top-left corner. hit_object walks the array in order and tests the bounds already
 * stored in each object. Sums are done in 64 bits and clamped back into int.
 */
#include "document/object_geometry.h"

#include <algorithm>
#include <cstdint>

namespace lbl::design {

namespace {

// The corner (x, y) names, as offsets in widths and heights from the top-left
// corner: 0 = left or top, 1 = right or bottom.
struct Corner {
  int across, down;
};

// The rotation is masked to 0 to 3, so rotation 5 acts as 1 and -1 acts as 3. Any rule but 1 reads
// table 0. For example, rule 1 at rotation 0 gives {0, 1}, the left bottom corner.
Corner anchor_corner(int anchor_rule, int rotation) {
  static constexpr Corner kRule0[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  static constexpr Corner kRule1[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  const int r = rotation & 3;
  return anchor_rule == 1 ? kRule1[r] : kRule0[r];
}

// Sums of positions and sizes stay within int however far out an object is.
int bounded(long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

Bounds anchor_bounds(int anchor_rule, int rotation, int x, int y, int width, int height) {
  const Corner c = anchor_corner(anchor_rule, rotation);
  // For example, rule 0, rotation 2, anchor (100, 50) and a 30 by 20 bitmap give corner {1, 1},
  // left 70 and top 30, so the bounds are (70, 30, 100, 50).
  const long long left = static_cast<long long>(x) - static_cast<long long>(c.across) * width;
  const long long top = static_cast<long long>(y) - static_cast<long long>(c.down) * height;
  return {bounded(left), bounded(top), bounded(left + width), bounded(top + height)};
}

void anchor_from_bounds(int anchor_rule, int rotation, const Bounds& bounds, int& x, int& y) {
  const Corner c = anchor_corner(anchor_rule, rotation);
  // Reads the corner back from the bounds. The example above gives (100, 50) again, unless
  // clamping changed the bounds.
  x = c.across ? bounds.right : bounds.left;
  y = c.down ? bounds.bottom : bounds.top;
}

Bounds object_bounds(const LabelObject& o, int anchor_rule, int width, int height) {
  // Shapes ignore width and height and keep their stored end point as it is, so right may be less
  // than left.
  if (o.is_shape()) return {o.x, o.y, o.x_end, o.y_end};
  if (o.is(ObjectKind::Picture) || o.is(ObjectKind::TextBlock))
    return {o.x, o.y, bounded(static_cast<long long>(o.x) + width), bounded(static_cast<long long>(o.y) + height)};
  return anchor_bounds(anchor_rule, o.rotation, o.x, o.y, width, height);
}

void derive_shape_fields(LabelObject& o) {
  if (!o.is_shape()) return;
  // The extents come out negative when the end point lies left of or above the start.
  o.width = bounded(static_cast<long long>(o.x_end) - o.x);
  o.height = bounded(static_cast<long long>(o.y_end) - o.y);
  if (o.is(ObjectKind::Line)) o.font = (o.x_end == o.x || o.y_end == o.y) ? 1 : 0;
}

bool near_line(int px, int py, int x0, int y0, int x1, int y1, int distance) {
  // Doubles keep the products from overflowing int.
  const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
  const double length2 = dx * dx + dy * dy;
  double t = 0;
  if (length2 > 0)
    t = std::clamp(((static_cast<double>(px) - x0) * dx + (static_cast<double>(py) - y0) * dy) / length2, 0.0, 1.0);
  const double cx = x0 + t * dx - px, cy = y0 + t * dy - py;
  return cx * cx + cy * cy <= static_cast<double>(distance) * distance;
}

std::optional<int> hit_object(const LabelObject* objects, int count, int x, int y) {
  if (!objects) return std::nullopt;
  // The stored bounds of each object must be current, since kinds other than shapes are tested
  // against them and not recomputed.
  count = std::clamp(count, 0, kMaxObjects);
  for (int i = 0; i < count; ++i) {
    const LabelObject& o = objects[i];
    const Bounds b{o.bounds[0], o.bounds[1], o.bounds[2], o.bounds[3]};
    bool hit = false;
    if (o.is(ObjectKind::Line)) {
      hit = near_line(x, y, o.x, o.y, o.x_end, o.y_end, 6);
    } else if (o.is(ObjectKind::Bar) || o.is(ObjectKind::Box)) {
      // min and max let a rectangle drawn from right to left or bottom to top still be hit, edges
      // included.
      hit = x >= std::min(o.x, o.x_end) && x <= std::max(o.x, o.x_end) && y >= std::min(o.y, o.y_end) &&
            y <= std::max(o.y, o.y_end);
    } else {
      hit = b.left <= x && x < b.right && b.top <= y && y < b.bottom;
    }
    if (hit) return i;
  }
  return std::nullopt;
}

}  // namespace lbl::design
