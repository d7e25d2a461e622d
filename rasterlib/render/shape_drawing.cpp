/*
 * Draws lines, bars and boxes straight into a label bitmap. draw_shape clamps every coordinate and
 * the thickness first, then either fills rectangles or steps along a Bresenham line with a square
 * brush. All painting goes through Bitmap::fill_rect.
 */
#include "rasterlib/render/shape_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "rasterlib/bitmap/raster_limits.h"

namespace lbl::raster {

namespace {

// A Bresenham walk that stamps a thickness-sized square at each point. The square starts half the
// thickness before the point: thickness 3 covers x − 1 to x + 1, and thickness 4 covers x − 2 to x
// + 1.
void thick_line(Bitmap& t, int x0, int y0, int x1, int y1, int thickness) {
  const int half = thickness / 2;
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // One error term tracks both axes; dy is kept negative so that each step tests against both
  // signs.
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
  // Extents beyond any label are cut to keep the drawing bounded.
  const int limit = 4 * kMaxBitmapSide;
  const int w = std::clamp(o.width, -limit, limit), h = std::clamp(o.height, -limit, limit);
  const int x = std::clamp(o.x, -limit, limit), y = std::clamp(o.y, -limit, limit);
  // The thickness is held between 1 and 1000 dots, so a gap of 0 still draws one dot.
  const int thickness = std::clamp(o.gap, 1, 1000);
  switch (static_cast<ObjectKind>(o.kind)) {
    case ObjectKind::Line:
      if (o.font == 1) {
        // Ties, including zero extents in both directions, draw horizontally; a zero width then
        // takes the thickness.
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
      int left = std::min(x, x + w), top = std::min(y, y + h);
      int aw = std::abs(w), ah = std::abs(h);
      // The edge thickness is capped at each extent, so a box narrower than twice the thickness
      // comes out filled. For example, x = 100 and width −50 give left 50 and aw 50.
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

}  // namespace lbl::raster
