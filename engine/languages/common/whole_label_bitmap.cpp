#include "languages/common/whole_label_bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "values/field_values.h"
#include "values/pdf417_template.h"
#include "values/sheet_values.h"

namespace lbl {

namespace {

// Longest side of a label bitmap: far beyond any label a printer takes.
constexpr int kLargestSide = 20000;

void draw_line(Bitmap& b, int x0, int y0, int x1, int y1, int thickness) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (int guard = 0; guard < 4 * kLargestSide; ++guard) {
    b.fill_rect(x0 - thickness / 2, y0 - thickness / 2, thickness, thickness);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void draw_shape(Bitmap& b, const LabelObject& o) {
  const int w = std::clamp(o.width, -kLargestSide, kLargestSide);
  const int h = std::clamp(o.height, -kLargestSide, kLargestSide);
  const int x = std::clamp(o.x, -kLargestSide, kLargestSide);
  const int y = std::clamp(o.y, -kLargestSide, kLargestSide);
  const int t = std::clamp(o.gap, 1, 1000);
  switch (o.object_kind()) {
    case ObjectKind::Line:
      if (o.font == 1)
        b.fill_rect(x, y, w == 0 ? t : w, h == 0 ? t : h);
      else
        draw_line(b, x, y, x + w, y + h, t);
      break;
    case ObjectKind::Bar: b.fill_rect(x, y, w == 0 ? t : w, h == 0 ? t : h); break;
    case ObjectKind::Box: {
      const int left = std::min(x, x + w), top = std::min(y, y + h);
      const int aw = std::abs(w), ah = std::abs(h);
      const int tx = std::min(t, aw), ty = std::min(t, ah);
      b.fill_rect(left, top, aw, ty);
      b.fill_rect(left, top + ah - ty, aw, ty);
      b.fill_rect(left, top, tx, ah);
      b.fill_rect(left + aw - tx, top, tx, ah);
      break;
    }
    default: break;
  }
}

}  // namespace

std::optional<Bitmap> whole_label_bitmap(GeneratorContext& context, int column, int row) {
  const Label& label = context.label;
  const JobGeometry& geometry = context.geometry;
  const int width = geometry.label_width_dots, height = geometry.label_height_dots;
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  std::vector<LabelObject>& work = context.walk_objects;
  if (work.size() < static_cast<std::size_t>(label.count) + 1) work.resize(static_cast<std::size_t>(label.count) + 1);
  position_values(label, column, row, work.data());
  Bitmap sheet(width, height);
  std::string value;
  for (int i = 0; i < label.count; ++i) {
    LabelObject& object = work[static_cast<std::size_t>(i)];
    if (object.is(DataKind::Reference)) continue;
    prepare_value(object, value);
    set_value(object, value);
    if (object.is_shape()) {
      draw_shape(sheet, object);
      continue;
    }
    if (!context.render) continue;
    if (object.is(ObjectKind::Pdf417)) prepare_pdf417(object, work.data(), label.count, geometry.program_directory);
    std::optional<Bitmap> bitmap = context.render(object);
    if (!bitmap || bitmap->empty()) continue;
    int x = object.x, y = object.y;
    if (!object.keeps_corner_when_turned()) {
      const int r = ((object.rotation % 4) + 4) % 4;
      if (r == 1 || r == 2) x -= bitmap->width;
      if (r == 2 || r == 3) y -= bitmap->height;
    }
    sheet.draw(*bitmap, x, y);
  }
  const int direction = label.header.direction;
  if (direction == 1 || direction == 3) return rotated(sheet, 1);
  return sheet;
}

}  // namespace lbl
