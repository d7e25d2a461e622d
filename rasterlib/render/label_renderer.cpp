/*
 * Draws a whole label by handing compose_label a renderer that runs render_bitmap with the shared
 * context for each object.
 */
#include "rasterlib/render/label_renderer.h"

#include "model/label_picture.h"
#include "rasterlib/bitmap/raster_limits.h"
#include "rasterlib/render/object_renderer.h"

namespace lbl::raster {

std::optional<Bitmap> render_label(const LabelObject* objects, int count, int width, int height, bool turned,
                                   const RenderContext& context) {
  // The size is checked first, so an oversized label gives no bitmap at all.
  if (!size_is_reasonable(width, height)) return std::nullopt;
  // The lambda holds a reference to context, which is valid only for the duration of this call.
  return compose_label([&context](const LabelObject& o) { return render_bitmap(o, context); }, objects, count, width,
                       height, turned);
}

}  // namespace lbl::raster
