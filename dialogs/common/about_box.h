#pragma once
// The about box (TForm11, entry point sayright): a borderless window with
// the product's pictures in the language of the caller; a click anywhere
// closes it.

#include <QDialog>

class QLabel;

namespace lbl {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  // show_message false hides the message picture and moves the others down;
  // show_logo loads "logo.tab" (a bitmap) from the working directory into
  // the top picture.
  AboutBox(int language_offset, bool show_message, bool show_logo, QWidget* parent = nullptr);

  QLabel* logo_picture() const { return logo_; }
  QLabel* product_picture() const { return product_; }
  QLabel* message_picture() const { return message_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QLabel* logo_;
  QLabel* product_;
  QLabel* message_;
};

}  // namespace lbl
