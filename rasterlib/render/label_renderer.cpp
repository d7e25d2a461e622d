#include "rasterlib/render/label_renderer.h"

#include "rasterlib/bitmap/raster_limits.h"
#include "rasterlib/render/object_renderer.h"
#include "rasterlib/render/shape_drawing.h"

namespace lbl::raster {

std::optional<Bitmap> render_label(const LabelObject* objects, int count, int width, int height, bool turned,
                                   const RenderContext& context) {
  if (!size_is_reasonable(width, height) || count < 0 || (count > 0 && !objects)) return std::nullopt;
  Bitmap label = turned ? Bitmap(height, width) : Bitmap(width, height);
  for (int i = 0; i < count && i < kMaxObjects; ++i) {
    const LabelObject& o = objects[i];
    if (o.data_kind == static_cast<int>(DataKind::Reference)) continue;
    if (o.kind >= static_cast<int>(ObjectKind::Line)) {
      draw_shape(label, o);
      continue;
    }
    std::optional<Bitmap> bitmap = render_bitmap(o, context);
    if (!bitmap) continue;
    auto [x, y] = bitmap_origin(o, bitmap->width, bitmap->height);
    label.draw(*bitmap, x, y);
  }
  if (turned) label = rotated(label, 1);
  return label;
}

}  // namespace lbl::raster
