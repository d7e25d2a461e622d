/*
 * Shows an image at its own size in a scrollable, maximized dialog with the given caption. The
 * label holding the picture is owned by the scroll area once it is set as its widget.
 */
#include "full_view_window.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lbl {

FullViewWindow::FullViewWindow(const QImage& image, const QString& caption, QWidget* parent) : QDialog(parent) {
  setObjectName("TForm16");
  setWindowTitle(caption);
  auto* picture = new QLabel;
  picture->setObjectName("Image1");
  picture->setPixmap(QPixmap::fromImage(image));
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(picture);
  scroll->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  setWindowState(windowState() | Qt::WindowMaximized);
}

}  // namespace lbl
