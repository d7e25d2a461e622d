/*
 * Paints a 420 by 220 pixmap on each call. The background is a vertical blue gradient, with a
 * white label strip crossed by alternating black bars. Above the strip the title is centred in
 * white, large and bold, with the smaller subtitle centred beneath it.
 */
#include "apps/keyprint/product_picture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace lbl {

QPixmap draw_product_picture(const QString& title, const QString& subtitle) {
  constexpr int kWidth = 420;
  constexpr int kHeight = 220;
  QPixmap picture(kWidth, kHeight);
  QPainter painter(&picture);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(24, 64, 120));
  sky.setColorAt(1, QColor(70, 130, 190));
  painter.fillRect(picture.rect(), sky);

  // A label on the paper roll: white, with bars that stand for a barcode.
  const QRect label(30, 120, kWidth - 60, 76);
  painter.fillRect(label, Qt::white);
  int x = label.left() + 16;
  // x moves on by bar and gap widths until it comes within 16 pixels of the strip's right edge;
  // the widest step is 8 pixels, so the last bar stays inside the white strip.
  for (int i = 0; x < label.right() - 16; ++i) {
    // Widths cycle through 1 to 4 and are doubled. For example i=0 gives 1 (a 2 px bar), i=1 gives
    // 1+7%4=4 (an 8 px gap), and i=2 gives 1+14%4=3 (a 6 px bar).
    const int width = 1 + (i * 7 + i / 3) % 4;
    // Only even i are painted, so bars and white gaps alternate.
    if (i % 2 == 0) painter.fillRect(x, label.top() + 10, width * 2, label.height() - 20, Qt::black);
    x += width * 2;
  }

  painter.setPen(Qt::white);
  QFont big(QStringLiteral("Noto Sans CJK TC"));
  big.setPixelSize(40);
  big.setBold(true);
  painter.setFont(big);
  painter.drawText(QRect(0, 16, kWidth, 56), Qt::AlignCenter, title);
  QFont small(QStringLiteral("Noto Sans CJK TC"));
  small.setPixelSize(18);
  painter.setFont(small);
  painter.drawText(QRect(0, 72, kWidth, 36), Qt::AlignCenter, subtitle);
  return picture;
}

}  // namespace lbl
