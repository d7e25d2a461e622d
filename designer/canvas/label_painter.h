#pragma once
// Paints the whole drawing window from state: rulers, work area, product
// title, the label sheet, every object, the marks that are switched on and
// the overlays (selection, handles, group outlines, rubber bands,
// crosshair). The same function paints the window and any other device
// (a QImage in tests and benchmarks).

#include <QLine>
#include <QPainter>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "canvas/canvas_geometry.h"
#include "canvas/object_pictures.h"

namespace lbl::design {

// Marks that the Window menu switches on.
struct CanvasMarks {
  bool frames = false;         // dashed frames around the data objects
  bool numbers = false;        // 1-based array positions
  bool data_kinds = false;     // "U", "F", "R"
  bool single_links = false;   // circles and lines to the source object
  bool multi_links = false;    // circles and lines to each item's source
  int arrange_reference = -1;  // the object marked "T"; -1 none
};

// Feedback of the mouse gestures, in label dots except the crosshair.
struct CanvasOverlay {
  std::optional<QPoint> crosshair;   // window pixels
  std::optional<QLine> rubber_line;  // a line being drawn out
  std::optional<QRect> rubber_box;   // a box being drawn out
  std::optional<QRect> area;         // the area selection being dragged
  // While a selection is dragged the overlay shows it where it goes, in
  // place of the document's highlight: the object's outline (a line for a
  // line), its handles and the outlines of a group being moved.
  bool shows_selection = false;
  std::optional<QRect> drag_box;
  std::optional<QLine> drag_line;
  std::vector<QPoint> handles;  // the handles' centres
  std::vector<QRect> outlines;
  std::vector<QLine> outline_lines;
};

struct DesignView {
  const LabelDocument* document = nullptr;
  const ObjectPictures* pictures = nullptr;
  CanvasGeometry geometry;
  int scroll_x = 0, scroll_y = 0;  // dots
  bool inches = false;
  CanvasMarks marks;
  CanvasOverlay overlay;
  QString title;  // the product title in the work area
};

void paint_design(QPainter& painter, QSize size, const DesignView& view);

// The label sheet's rectangle in window pixels (scroll applied).
QRect sheet_rect(const DesignView& view);

}  // namespace lbl::design
