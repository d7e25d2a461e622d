/*
 * Builds the borderless about box as a column of three pictures: a top picture, the product title
 * and a close hint. The top picture is an emblem drawn with QPainter, or a bitmap loaded from
 * logo.tab when the caller asks for the logo. The title and the hint are drawn as text in the
 * caller's language. language_of maps the caller's offset onto the title and message tables, which
 * are indexed in the order of Language. A mouse press anywhere accepts the dialog.
 */
#include "dialogs/common/about_box.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace lbl {

namespace {

enum Language { kTraditional, kEnglish, kSimplified };

// 400 gives English and 800 gives Simplified Chinese. Every other offset, 200 or -1 included,
// gives Traditional Chinese.
Language language_of(int offset) { return offset == 400 ? kEnglish : offset == 800 ? kSimplified : kTraditional; }

// Our own pictures, drawn rather than stored.
QImage emblem() {
  QImage image(360, 84, QImage::Format_RGB32);
  image.fill(QColor(0x1f, 0x3a, 0x5f));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A label with bars on it.
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRect(18, 14, 84, 56), 6, 6);
  p.setBrush(Qt::black);
  // The entries are bars and gaps in turn: even indices are drawn, odd ones only move x, and each
  // step moves x by twice the width plus 1. Bar 0 is drawn at 26 and is 4 wide, so x becomes 31.
  // Gap 1 moves x to 34, where bar 2 is drawn 6 wide. The widths sum to 28, so x ends 72 px on at
  // 98, inside the white label from 18 to 102.
  const int widths[] = {2, 1, 3, 1, 2, 2, 1, 3, 1, 2, 1, 1, 3, 2, 1, 2};
  int x = 26;
  for (int i = 0; i < 16; ++i) {
    if (i % 2 == 0) p.drawRect(x, 22, widths[i] * 2, 32);
    x += widths[i] * 2 + 1;
  }
  p.setPen(Qt::white);
  QFont font = p.font();
  font.setPointSize(20);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(118, 0, 236, 84), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Label Suite"));
  return image;
}

QImage text_picture(const QString& text, int point_size, QColor background, QColor ink) {
  // The height is three times the point size: 39 px for the 13-point title, 30 px for the 10-point
  // hint.
  QImage image(360, point_size * 3, QImage::Format_RGB32);
  image.fill(background);
  QPainter p(&image);
  QFont font(QStringLiteral("Noto Sans CJK TC"));
  font.setPointSize(point_size);
  p.setFont(font);
  p.setPen(ink);
  p.drawText(image.rect(), Qt::AlignCenter, text);
  return image;
}

QImage draw_product_picture(Language language) {
  // The order must match Language, which indexes this table and the message table below.
  static const char* titles[] = {"條碼標籤設計列印系統  3.00", "Barcode Label Design and Printing  3.00",
                                 "条码标签设计打印系统  3.00"};
  return text_picture(QString::fromUtf8(titles[language]), 13, QColor(0xe8, 0xee, 0xf5), QColor(0x1f, 0x3a, 0x5f));
}

QImage draw_message_picture(Language language) {
  static const char* messages[] = {"按一下任何地方即可關閉", "Click anywhere to close", "按一下任何地方即可关闭"};
  return text_picture(QString::fromUtf8(messages[language]), 10, Qt::white, QColor(0x40, 0x40, 0x40));
}

QLabel* picture_label(const QImage& image, const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setPixmap(QPixmap::fromImage(image));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

AboutBox::AboutBox(int language_offset, bool show_message, bool show_logo, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
  setObjectName("TForm11");
  const Language language = language_of(language_offset);
  QImage top = emblem();
  if (show_logo) {
    QImage logo;
    // If the bitmap cannot be loaded, the drawn emblem stays at the top.
    if (logo.load(QStringLiteral("logo.tab"), "BMP")) top = logo;
  }
  logo_ = picture_label(top, "Image1", this);
  product_ = picture_label(draw_product_picture(language), "Image2", this);
  message_ = picture_label(draw_message_picture(language), "Image3", this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(0);
  if (!show_message) {
    // The other pictures move down into the message's place.
    message_->hide();
    // The stretch sits above the pictures and takes up the space left free.
    layout->addStretch(1);
  }
  layout->addWidget(logo_);
  layout->addWidget(product_);
  layout->addWidget(message_);
  setStyleSheet(QStringLiteral("QDialog#TForm11 { border: 1px solid #1f3a5f; background: white; }"));
  adjustSize();
  // A hidden widget does not count in sizeHint. Adding the message's height back keeps the box as
  // tall as it is with the message shown.
  setFixedSize(sizeHint() + QSize(0, show_message ? 0 : message_->sizeHint().height()));
}

// Any mouse button accepts the dialog, and exec() returns Accepted.
void AboutBox::mousePressEvent(QMouseEvent*) { accept(); }

}  // namespace lbl
