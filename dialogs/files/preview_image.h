#pragma once
// The preview area of the file dialogs: a picture smaller than the area is
// shown at its size; a larger one is cropped, or, after a click on it,
// stretched to the area's width with its height in proportion.

#include <QImage>
#include <QWidget>

namespace lbl {

class PreviewImage : public QWidget {
  Q_OBJECT
 public:
  explicit PreviewImage(QWidget* parent = nullptr);
  void set_image(const QImage& image);
  void clear() { set_image(QImage()); }
  const QImage& image() const { return image_; }
  bool has_image() const { return !image_.isNull(); }
  bool stretched() const { return stretched_; }
  void set_stretched(bool on);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  bool stretched_ = false;
};

}  // namespace lbl
