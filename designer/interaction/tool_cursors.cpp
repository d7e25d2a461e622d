/*
 * Draws the 32-by-32 cursors of the drawing tools and maps tool commands to cursor numbers. Each
 * cursor is a cross whose centre is the hot spot at (10, 10), with a small sign for the tool drawn
 * over the lower right. tool_cursor_image returns a null image for a number that known does not
 * list, and tool_cursor turns that into the arrow cursor. cursor_of_command gives 0 for commands
 * that are not drawing tools.
 */
#include "interaction/tool_cursors.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "interaction/design_modes.h"

namespace lbl::design {

namespace {

constexpr int kSide = 32;
constexpr int kHot = 10;  // hot spot at (kHot, kHot)

void draw_cross(QPainter& p) {
  // White under black so that the cross shows on dark and light labels.
  for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
    p.setPen(QPen(colour, width));
    // Both arms run from 0 to 20, so they cross at the hot spot.
    p.drawLine(kHot, 0, kHot, 20);
    p.drawLine(0, kHot, 20, kHot);
  }
}

void draw_sign(QPainter& p, int number) {
  // The sign covers 16 to 30 on each axis. It is drawn after the cross, so it covers the arms'
  // ends where they overlap.
  const QRect area(16, 16, 15, 15);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  switch (number) {
    case kLineCursor:
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(area.bottomLeft(), area.topRight());
      break;
    case kBoxCursor: p.drawRect(area.adjusted(0, 2, -1, -2)); break;
    case kBarcodeCursor:
      p.fillRect(area, Qt::white);
      for (int x : {17, 19, 20, 23, 25, 26, 28}) p.fillRect(QRect(x, 17, x % 3 == 0 ? 2 : 1, 13), Qt::black);
      break;
    case kTextCursor: {
      QFont font = p.font();
      font.setPixelSize(14);
      font.setBold(true);
      p.setFont(font);
      p.drawText(area, Qt::AlignCenter, QStringLiteral("A"));
      break;
    }
    case kPictureCursor:
      p.drawRect(area.adjusted(0, 1, -1, -1));
      p.setBrush(Qt::black);
      p.drawPolygon(QPolygon({QPoint(17, 29), QPoint(22, 21), QPoint(25, 26), QPoint(27, 23), QPoint(30, 29)}));
      p.drawEllipse(QRect(18, 18, 3, 3));
      break;
    case kPdf417Cursor:
      p.fillRect(area, Qt::white);
      p.drawRect(area.adjusted(0, 0, -1, -1));
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
          if ((row * 5 + col * 3) % 4 != 0) p.fillRect(QRect(18 + col * 2, 18 + row * 3, 2, 2), Qt::black);
      break;
    case kTextBlockCursor:
      p.drawRect(area.adjusted(0, 0, -1, -1));
      // Four text lines, the last one shorter (ending at 24).
      for (int y : {19, 22, 25, 28}) p.drawLine(18, y, y == 28 ? 24 : 28, y);
      break;
    default: break;
  }
}

// The same seven numbers that draw_sign draws; any other number gives no image.
bool known(int number) {
  switch (number) {
    case kLineCursor:
    case kBoxCursor:
    case kBarcodeCursor:
    case kTextCursor:
    case kPictureCursor:
    case kPdf417Cursor:
    case kTextBlockCursor: return true;
    default: return false;
  }
}

}  // namespace

QImage tool_cursor_image(int number) {
  if (!known(number)) return {};
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  // The image starts transparent, so only the cross and the sign show.
  image.fill(Qt::transparent);
  QPainter p(&image);
  draw_cross(p);
  draw_sign(p, number);
  return image;
}

QCursor tool_cursor(int number) {
  const QImage image = tool_cursor_image(number);
  if (image.isNull()) return QCursor(Qt::ArrowCursor);
  return QCursor(QPixmap::fromImage(image), kHot, kHot);
}

int cursor_of_command(int command) {
  switch (command) {
    case kCmdLineTool: return kLineCursor;
    case kCmdBoxTool: return kBoxCursor;
    case kCmdTextTool: return kTextCursor;
    case kCmdPictureTool: return kPictureCursor;
    case kCmdBarcodeTool: return kBarcodeCursor;
    case kCmdPdf417Tool: return kPdf417Cursor;
    case kCmdTextBlockTool: return kTextBlockCursor;
    default: return 0;
  }
}

}  // namespace lbl::design
