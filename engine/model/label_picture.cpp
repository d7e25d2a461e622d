/*
 * Draws a whole label into one bitmap. compose_label checks the size, then goes through the
 * objects in order. It skips reference data, draws lines, bars and boxes itself through
 * draw_shape, and places every other object's rendered bitmap where bitmap_origin puts its
 * top-left corner. A turned label is laid out with width and height swapped and turned once at the
 * end.
 */
#include "model/label_picture.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace lbl {

namespace {

// Sides and extents beyond any label: the drawing stays bounded.
constexpr int kLargestSide = 65535;
// 64 Mi dots in all, checked as a product in long long so width times height cannot overflow.
constexpr long long kLargestPicture = 64LL * 1024 * 1024;

// Bresenham's line, stamping a thickness-sized square centred on every point so the line keeps its
// width at any slope.
void thick_line(Bitmap& t, int x0, int y0, int x1, int y1, int thickness) {
  const int half = thickness / 2;
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    t.fill_rect(x0 - half, y0 - half, thickness, thickness);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

}  // namespace

void draw_shape(Bitmap& t, const LabelObject& o) {
  // Clamping extents and positions to 4 x 65535 keeps sums like x + w well within int.
  const int limit = 4 * kLargestSide;
  const int w = std::clamp(o.width, -limit, limit), h = std::clamp(o.height, -limit, limit);
  const int x = std::clamp(o.x, -limit, limit), y = std::clamp(o.y, -limit, limit);
  // At least 1, so a gap of 0 still draws.
  const int thickness = std::clamp(o.gap, 1, 1000);
  switch (o.object_kind()) {
    case ObjectKind::Line:
      // With font 1 the line runs along the longer extent only; when both extents are 0 it becomes
      // a thickness-square.
      if (o.font == 1) {
        if (std::abs(w) >= std::abs(h))
          t.fill_rect(x, y, w == 0 ? thickness : w, thickness);
        else
          t.fill_rect(x, y, thickness, h);
      } else {
        thick_line(t, x, y, x + w, y + h, thickness);
      }
      break;
    case ObjectKind::Bar: t.fill_rect(x, y, w == 0 ? thickness : w, h == 0 ? thickness : h); break;
    case ObjectKind::Box: {
      // Negative extents are folded so the outline starts at the top-left; the thickness is capped
      // at each side's length so the four strips stay inside the rectangle.
      int left = std::min(x, x + w), top = std::min(y, y + h);
      int aw = std::abs(w), ah = std::abs(h);
      int tx = std::min(thickness, aw), ty = std::min(thickness, ah);
      t.fill_rect(left, top, aw, ty);
      t.fill_rect(left, top + ah - ty, aw, ty);
      t.fill_rect(left, top, tx, ah);
      t.fill_rect(left + aw - tx, top, tx, ah);
      break;
    }
    default: break;
  }
}

std::pair<int, int> bitmap_origin(const LabelObject& o, int w, int h) {
  long long x = o.x, y = o.y;
  if (!o.keeps_corner_when_turned()) {
    // Only the low two bits count, so rotation 5 acts as 1: r 1 shifts left by the width, r 2 both
    // ways, r 3 up by the height.
    int r = o.rotation & 3;
    if (r == 1 || r == 2) x -= w;
    if (r == 2 || r == 3) y -= h;
  }
  // Far outside any label either way: kept within int.
  auto bounded = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  return {bounded(x), bounded(y)};
}

std::optional<Bitmap> compose_label(const ObjectRenderer& render, const LabelObject* objects, int count, int width,
                                    int height, bool turned) {
  // Refuses sizes beyond the limits and a null object array with a non-zero count, before any
  // bitmap is made.
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide ||
      static_cast<long long>(width) * height > kLargestPicture || count < 0 || (count > 0 && !objects))
    return std::nullopt;
  Bitmap label = turned ? Bitmap(height, width) : Bitmap(width, height);
  for (int i = 0; i < count && i < kMaxObjects; ++i) {
    const LabelObject& o = objects[i];
    if (o.is(DataKind::Reference)) continue;
    if (o.is_shape()) {
      draw_shape(label, o);
      continue;
    }
    // Without a renderer only shapes appear.
    if (!render) continue;
    std::optional<Bitmap> bitmap = render(o);
    if (!bitmap) continue;
    auto [x, y] = bitmap_origin(o, bitmap->width, bitmap->height);
    label.draw(*bitmap, x, y);
  }
  if (turned) label = rotated(label, 1);
  return label;
}

}  // namespace lbl
