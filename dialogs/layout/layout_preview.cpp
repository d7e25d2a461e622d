/*
 * Paints form.rows() by form.columns() equal cells inside a 3-pixel margin, reading the form on
 * every paint, so its owner calls update() after changing the form. Each cell shows the form's
 * preview number when there is one and it fits.
 */
#include "dialogs/layout/layout_preview.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace lbl {

namespace {
constexpr int kMargin = 3;
}

LayoutPreview::LayoutPreview(const SheetLayoutForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName("StringGrid1");
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString LayoutPreview::cell_text(int row, int column) const {
  const std::optional<int> number = form_.preview_number(row, column);
  return number ? QString::number(*number) : QString();
}

QRect LayoutPreview::cell_rect(int row, int column) const {
  // Both max(1, ...) calls guard against zero rows or columns and keep cells at least one pixel;
  // 360 pixels wide with 4 columns gives (360 - 6) / 4 = 88.
  const int w = std::max(1, (width() - 2 * kMargin) / std::max(1, form_.columns()));
  const int h = std::max(1, (height() - 2 * kMargin) / std::max(1, form_.rows()));
  return {kMargin + column * w, kMargin + row * h, w, h};
}

void LayoutPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  const QRect first = cell_rect(0, 0);
  // Numbers as large as the cells allow; a number that would not fit its
  // cell at a readable size is left out rather than drawn over its
  // neighbours.
  QFont font = painter.font();
  // For an 88 by 53 cell, min(31, 29) = 29 is clamped to 28 pixels; tiny cells still get 7.
  font.setPixelSize(std::clamp(std::min(first.height() * 3 / 5, first.width() / 3), 7, 28));
  painter.setFont(font);
  const QFontMetrics metrics(font);
  for (int row = 0; row < form_.rows(); ++row) {
    for (int column = 0; column < form_.columns(); ++column) {
      // Shrinking by one pixel keeps each border inside its own cell, off the next one's.
      const QRect cell = cell_rect(row, column).adjusted(0, 0, -1, -1);
      painter.fillRect(cell, palette().color(QPalette::Base));
      painter.setPen(palette().color(QPalette::Mid));
      painter.drawRect(cell);
      const QString text = cell_text(row, column);
      if (text.isEmpty() || metrics.height() > cell.height() || metrics.horizontalAdvance(text) > cell.width() - 2)
        continue;
      painter.setPen(palette().color(QPalette::Text));
      painter.drawText(cell, Qt::AlignCenter, text);
    }
  }
}

}  // namespace lbl
