#pragma once
// The rulers along the top and left edges of the drawing window: a tick
// and its number for every centimetre or inch of label, the half (and in
// inches the quarter) unit, and from zoom 3 on the millimetres or
// sixteenths, following the scroll position.

#include <QPainter>
#include <QSize>

namespace lbl::design {

struct RulerView {
  float unit = 79.92f;  // dots per centimetre or per inch
  bool inches = false;
  int scroll_x = 0, scroll_y = 0;  // dots
  int zoom = 10;
};

// Draws both strips over a window of the given size.
void paint_rulers(QPainter& painter, QSize size, const RulerView& view);

}  // namespace lbl::design
