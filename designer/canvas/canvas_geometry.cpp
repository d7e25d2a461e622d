#include "canvas/canvas_geometry.h"

#include "canvas/screen_scale.h"
#include "document/label_files.h"

namespace lbl::design {

CanvasGeometry canvas_geometry(const PrinterGeometry& printer, const LabelHeader& header, bool loaded, int zoom) {
  CanvasGeometry g;
  g.zoom = clamp_zoom(zoom);
  g.dots_per_inch = static_cast<float>(printer.dots_per_inch);
  g.dots_per_cm = g.dots_per_inch * 0.39370078740157477f;
  if (!loaded) return g;
  // Sizes a label can have; a damaged header draws nothing rather than a
  // sheet of millions of pixels.
  auto bounded = [](float mm) { return mm > 0 && mm < 10000 ? mm : 0.0f; };
  g.label_width = label_dots(bounded(header.width), printer.dots_per_inch);
  g.label_height = label_dots(bounded(header.height), printer.dots_per_inch);
  g.display_width = display_pixels(g.zoom, g.label_width);
  g.display_height = display_pixels(g.zoom, g.label_height);
  return g;
}

}  // namespace lbl::design
