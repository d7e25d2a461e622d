/*
 * Paints the held image inside a one-pixel frame, cropping or stretching a picture too large for
 * the area, and toggles stretching on a left click.
 */
#include "dialogs/files/preview_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace lbl {

PreviewImage::PreviewImage(QWidget* parent) : QWidget(parent) {
  setObjectName("Image1");
  setMinimumSize(240, 180);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void PreviewImage::set_image(const QImage& image) {
  image_ = image;
  update();
}

void PreviewImage::set_stretched(bool on) {
  stretched_ = on;
  update();
}

void PreviewImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (image_.isNull()) return;
  // The picture area lies inside the frame, and drawing is clipped to it.
  const QRect area = rect().adjusted(1, 1, -1, -1);
  painter.setClipRect(area);
  // A picture that fits in both directions is drawn at its own size from the top left.
  if (image_.width() <= area.width() && image_.height() <= area.height()) {
    painter.drawImage(area.topLeft(), image_);
  } else if (stretched_) {
    // The width is scaled to the area and the height kept in proportion. For example, 800×600
    // drawn 400 wide gives 600*400/800 = 300. The 64-bit product keeps large pictures from
    // overflowing, and a result taller than the area is cut off by the clip.
    int height = static_cast<int>(static_cast<long long>(image_.height()) * area.width() / std::max(image_.width(), 1));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(area.left(), area.top(), area.width(), height), image_);
  } else {
    painter.drawImage(area.topLeft(), image_);
  }
}

void PreviewImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) set_stretched(!stretched_);
  QWidget::mousePressEvent(event);
}

}  // namespace lbl
