/*
 * Shows an image at its own size, with scrolling, in a dialog titled with the caption that fills
 * the primary screen's available area and is also marked maximized.
 */
#include "dialogs/files/full_view_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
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
  // The label was made without a parent; the scroll area takes ownership of it here.
  scroll->setWidget(picture);
  scroll->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  // The whole screen, also under window managers that ignore the maximized
  // state.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
}

}  // namespace lbl
