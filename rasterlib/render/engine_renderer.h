#pragma once
// The rendering library as the print engine's generators call it: an
// ObjectRenderer over render_bitmap. Needs a QGuiApplication for text.

#include "model/bitmap.h"
#include "rasterlib/render/render_context.h"

namespace lbl::raster {

ObjectRenderer engine_object_renderer(RenderContext context);

}  // namespace lbl::raster
