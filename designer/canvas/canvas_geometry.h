#pragma once
// The label's size on the drawing window: the printer resolution of the
// label's model, the label in dots and in pixels at a zoom, and the ruler
// unit. Recomputed whenever a label is opened or created, its header
// changes or the zoom changes.

#include "document/design_environment.h"
#include "model/label_model.h"

namespace lbl::design {

struct CanvasGeometry {
  float dots_per_inch = 203.0f;
  float dots_per_cm = 203.0f * 0.39370078740157477f;
  float label_width = 0, label_height = 0;    // dots
  int display_width = 0, display_height = 0;  // pixels at the zoom
  int zoom = 10;

  // The ruler unit in dots: one inch or one centimetre.
  float ruler_unit(bool inches) const { return inches ? dots_per_inch : dots_per_cm; }
  // The scroll page in dots.
  int page_unit(bool inches) const { return static_cast<int>(ruler_unit(inches)); }
  // How far the label scrolls, in dots.
  int scroll_width() const { return static_cast<int>(label_width); }
  int scroll_height() const { return static_cast<int>(label_height); }
};

// Without a label (loaded false) the sizes are 0.
CanvasGeometry canvas_geometry(const PrinterGeometry& printer, const LabelHeader& header, bool loaded, int zoom);

}  // namespace lbl::design
