/*
 * Adapts the rendering library to the print engine. The returned ObjectRenderer renders through
 * render_object_bitmap, which also writes the object's size fields, and then moves the finished
 * rows into the engine's Bitmap.
 */
#include "engine_renderer.h"

#include <utility>

#include "object_renderer.h"

namespace lbl::raster {

// Width, height and stride are copied and the row bytes moved, so the source bitmap's bytes are
// left moved-from and must not be used afterwards.
lbl::Bitmap to_engine_bitmap(Bitmap&& bitmap) {
  lbl::Bitmap out;
  out.width = bitmap.width;
  out.height = bitmap.height;
  out.stride = bitmap.stride;
  out.bytes = std::move(bitmap.bytes);
  return out;
}

lbl::ObjectRenderer engine_object_renderer(RenderContext context) {
  // The object is taken by non-const reference because render_object_bitmap writes its x_end and
  // y_end.
  return [context = std::move(context)](LabelObject& object) -> std::optional<lbl::Bitmap> {
    std::optional<Bitmap> bitmap = render_object_bitmap(object, context);
    if (!bitmap) return std::nullopt;
    return to_engine_bitmap(std::move(*bitmap));
  };
}

}  // namespace lbl::raster
