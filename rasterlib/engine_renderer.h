#pragma once
// The rendering library as the print engine's generators call it: an
// ObjectRenderer over render_object_bitmap, handing out the engine's Bitmap.

#include "bitmap.h"  // the engine's lbl::Bitmap and lbl::ObjectRenderer
#include "raster_bitmap.h"
#include "render_context.h"

namespace lbl::raster {

// The same rows, moved into the engine's type.
lbl::Bitmap to_engine_bitmap(Bitmap&& bitmap);

// Renders objects with the given context; sets fields 56 and 60 as
// render_object_bitmap does. Needs a QGuiApplication for text.
lbl::ObjectRenderer engine_object_renderer(RenderContext context);

}  // namespace lbl::raster
