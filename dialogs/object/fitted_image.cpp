/*
 * Holds one QImage and paints it from the top-left corner inside a one-pixel frame. The image is
 * drawn at its own size, or scaled down to fit. set_image replaces the image and schedules a
 * repaint.
 */
#include "dialogs/object/fitted_image.h"

#include <QPainter>

namespace lbl {

FittedImage::FittedImage(QWidget* parent) : QWidget(parent) {
  setObjectName("Image1");
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void FittedImage::set_image(const QImage& image) {
  image_ = image;
  update();
}

QRect FittedImage::image_rect() const {
  if (image_.isNull()) return {};
  const QRect area = rect().adjusted(1, 1, -1, -1);
  QSize size = image_.size();
  // For example, a 400×200 picture in a 360×110 widget has a 358×108 area. The height limits the
  // scale, so the picture shrinks to 216×108.
  if (size.width() > area.width() || size.height() > area.height()) size.scale(area.size(), Qt::KeepAspectRatio);
  return QRect(area.topLeft(), size);
}

void FittedImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (image_.isNull()) return;
  const QRect target = image_rect();
  if (target.size() != image_.size()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image_);
}

}  // namespace lbl
