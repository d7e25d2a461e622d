/*
 * Draws a label's objects into one bitmap: lines, bars and boxes directly, other objects through
 * the renderer, then an optional quarter turn. Positions and sizes are clamped to kMaxSide so that
 * damaged objects cannot make a drawing call run far outside the bitmap.
 */
#include "languages/common/label_bitmap.h"

#include <algorithm>
#include <cstdlib>

namespace lbl {

namespace {

// Larger than any label of any printer, small enough to draw.
constexpr int kMaxSide = 20000;

// Bresenham's line, stamping a thickness-by-thickness square centred on every point it steps
// through.
void thick_line(Bitmap& target, int x0, int y0, int x1, int y1, int thickness) {
  const int half = thickness / 2;
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    target.fill_rect(x0 - half, y0 - half, thickness, thickness);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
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

void draw_shape(Bitmap& target, const LabelObject& o) {
  const int w = std::clamp(o.width, -kMaxSide, kMaxSide), h = std::clamp(o.height, -kMaxSide, kMaxSide);
  const int x = std::clamp(o.x, -kMaxSide, kMaxSide), y = std::clamp(o.y, -kMaxSide, kMaxSide);
  const int thickness = std::clamp(o.gap, 1, 1000);
  switch (o.object_kind()) {
    case ObjectKind::Line:
      // Font 1 or a zero extent draws an axis-aligned bar along the longer side: width 30 and
      // height 5 fill 30 by the thickness.
      if (o.font == 1 || w == 0 || h == 0) {
        if (std::abs(w) >= std::abs(h))
          target.fill_rect(x, y, w == 0 ? thickness : w, thickness);
        else
          target.fill_rect(x, y, thickness, h);
      } else {
        thick_line(target, x, y, x + w, y + h, thickness);
      }
      break;
    case ObjectKind::Bar: target.fill_rect(x, y, w == 0 ? thickness : w, h == 0 ? thickness : h); break;
    case ObjectKind::Box: {
      const int left = std::min(x, x + w), top = std::min(y, y + h);
      const int aw = std::abs(w), ah = std::abs(h);
      // Edges are capped at the box's size, so a box narrower than its border comes out filled.
      const int tx = std::min(thickness, aw), ty = std::min(thickness, ah);
      target.fill_rect(left, top, aw, ty);
      target.fill_rect(left, top + ah - ty, aw, ty);
      target.fill_rect(left, top, tx, ah);
      target.fill_rect(left + aw - tx, top, tx, ah);
      break;
    }
    default: break;
  }
}

}  // namespace

std::optional<Bitmap> label_bitmap(const ObjectRenderer& render, const LabelObject* objects, int count, int width,
                                   int height, bool turned) {
  // Rejects sizes outside 1 to kMaxSide, and a null array when objects are counted.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || count < 0 || (count > 0 && !objects))
    return std::nullopt;
  // Turned labels are laid out on a height x width bitmap that the final quarter turn brings back
  // to width x height.
  Bitmap label = turned ? Bitmap(height, width) : Bitmap(width, height);
  // No more than kMaxObjects objects are drawn, whatever count says.
  for (int i = 0; i < count && i < kMaxObjects; ++i) {
    const LabelObject& o = objects[i];
    if (o.is(DataKind::Reference)) continue;
    if (o.is_shape()) {
      draw_shape(label, o);
      continue;
    }
    if (!render) continue;
    std::optional<Bitmap> bitmap = render(o);
    if (!bitmap || bitmap->empty()) continue;
    long long x = o.x, y = o.y;
    // Other objects are drawn with the bitmap's far side at their point: rotation 2 moves it left
    // by its width and up by its height.
    if (!o.keeps_corner_when_turned()) {
      const int r = o.rotation & 3;
      if (r == 1 || r == 2) x -= bitmap->width;
      if (r == 2 || r == 3) y -= bitmap->height;
    }
    // Working in long long before clamping keeps a coordinate minus a bitmap width from
    // overflowing int.
    label.draw(*bitmap, static_cast<int>(std::clamp<long long>(x, -kMaxSide, kMaxSide)),
               static_cast<int>(std::clamp<long long>(y, -kMaxSide, kMaxSide)));
  }
  if (turned) label = rotated(label, 1);
  return label;
}

}  // namespace lbl
