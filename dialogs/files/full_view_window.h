#pragma once
// The full view of a preview (TForm16): the bitmap in a maximized window,
// captioned with the file's name and size.

#include <QDialog>
#include <QImage>

namespace lbl {

class FullViewWindow : public QDialog {
  Q_OBJECT
 public:
  FullViewWindow(const QImage& image, const QString& caption, QWidget* parent = nullptr);
};

}  // namespace lbl
