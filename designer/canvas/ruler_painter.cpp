/*
 * Paints the two ruler strips of the drawing window. paint_rulers fills both strips, then draws
 * one axis at a time. The Axis value swaps the coordinates, so the same tick loop serves both the
 * top and left rulers. The painter's pen and font are saved and restored around all of this.
 */
#include "canvas/ruler_painter.h"

#include <cmath>

#include "canvas/canvas_colors.h"
#include "canvas/screen_scale.h"

namespace lbl::design {

namespace {

// One ruler along an axis: position p on the axis, ticks reaching from
// depth 18 up to the given depth across it.
struct Axis {
  bool horizontal;
  // Every tick starts at depth 18; a smaller value for to gives a longer tick, which is why the
  // unit tick uses 2.
  void tick(QPainter& p, int at, int to) const {
    if (horizontal)
      p.drawLine(at, 18, at, to);
    else
      p.drawLine(18, at, to, at);
  }
  void number(QPainter& p, int at, int k) const {
    const QString text = QString::number(k);
    const QFontMetrics metrics = p.fontMetrics();
    if (horizontal)
      p.drawText(at + 2, 1 + metrics.ascent(), text);
    else
      p.drawText(1, at + 2 + metrics.ascent(), text);
  }
};

void paint_axis(QPainter& p, const Axis& axis, int limit, int scroll, const RulerView& view) {
  // s is pixels per dot, and u is dots per unit. A unit of zero or less would never move the ticks
  // past the limit, so nothing is drawn.
  const double s = view.zoom / 10.0;
  const double u = view.unit;
  if (u <= 0) return;
  const int parts = view.inches ? 16 : 10;
  // These minor ticks are skipped because the half and quarter ticks drawn below fall on them: j
  // == 5 in tenths, or every fourth sixteenth.
  auto skipped = [&](int j) { return view.inches ? j % 4 == 0 : j == 5; };
  for (int k = 0;; ++k) {
    // Example: at zoom 10 in centimetres with no scroll, unit tick 1 falls at pixel 20 + 79.92 =
    // 99.
    const double exact = kRulerSize + (k * u - scroll) * s;
    const int xk = static_cast<int>(exact);
    // The k bound stops the loop even when the scale is tiny.
    if (xk > limit || k > 100000) break;
    auto draw = [&](double at, int to) {
      const int x = static_cast<int>(at);
      // Ticks at pixel 19 or less would fall in the corner square, so they are not drawn.
      if (x > 19 && x <= limit) axis.tick(p, x, to);
    };
    if (xk > 19) {
      axis.tick(p, xk, 2);
      axis.number(p, xk, k);
    }
    // s > 0.25 holds only from zoom 3 on. This is when millimetre or sixteenth ticks appear.
    if (s > 0.25)
      for (int j = 1; j < parts; ++j)
        if (!skipped(j)) draw(xk + j * s * u / parts, 14);
    draw(xk + s * u / 2, 8);
    if (view.inches) {
      draw(xk + s * u / 4, 10);
      draw(xk + 3 * s * u / 4, 10);
    }
  }
}

}  // namespace

void paint_rulers(QPainter& p, QSize size, const RulerView& view) {
  // The strips reach 10 pixels past the window, so the last partial unit is drawn.
  const int right = size.width() + 10, bottom = size.height() + 10;
  p.save();
  p.fillRect(QRect(QPoint(kRulerSize, 0), QPoint(right, kRulerSize)), colors::kRuler);
  p.fillRect(QRect(QPoint(0, kRulerSize), QPoint(kRulerSize, bottom)), colors::kRuler);
  p.setPen(QPen(colors::kInk, 1));
  QFont font = p.font();
  font.setPixelSize(9);
  p.setFont(font);
  paint_axis(p, Axis{true}, right, view.scroll_x, view);
  paint_axis(p, Axis{false}, bottom, view.scroll_y, view);
  p.restore();
}

}  // namespace lbl::design
