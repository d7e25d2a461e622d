/*
 * Wraps render_bitmap in an ObjectRenderer that owns the context moved into it; the object itself
 * is left unchanged.
 */
#include "rasterlib/render/engine_renderer.h"

#include <utility>

#include "rasterlib/render/object_renderer.h"

namespace lbl::raster {

ObjectRenderer engine_object_renderer(RenderContext context) {
  return [context = std::move(context)](const LabelObject& object) { return render_bitmap(object, context); };
}

}  // namespace lbl::raster
