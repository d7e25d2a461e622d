#pragma once
// A preview image that shows a picture at its size, or, when the picture is
// larger than the area, shrunk to fit it with its proportions kept.

#include <QImage>
#include <QWidget>

namespace lbl {

class FittedImage : public QWidget {
  Q_OBJECT
 public:
  explicit FittedImage(QWidget* parent = nullptr);
  void set_image(const QImage& image);
  void clear() { set_image(QImage()); }
  const QImage& image() const { return image_; }
  bool has_image() const { return !image_.isNull(); }
  // The rectangle the picture is drawn into (empty without a picture).
  QRect image_rect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace lbl
