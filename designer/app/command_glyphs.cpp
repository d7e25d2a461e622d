/*
 * Draws the designer's command pictures in code, with no image files. command_glyph_image paints
 * the picture for a command id onto a transparent kGlyphSize square through draw, which picks
 * shapes with a switch on the id and leaves the square empty for any id it does not list.
 * disabled_glyph_image makes a faint grey copy of that image pixel by pixel, and command_glyph
 * puts both into one QIcon as its Normal and Disabled pixmaps. The small helpers above draw share
 * the palette below, and the coordinates in draw are written for a 20 x 20 area, as the QRect(0,
 * 0, 20, 20) of the letter glyphs shows.
 */
#include "app/command_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "interaction/design_modes.h"

namespace lbl::design {

namespace {

// These colours are shared by every glyph; the disabled form is derived from the finished image,
// so these colours appear only in the Normal form.
const QColor kInk(0x20, 0x20, 0x20);
const QColor kPaper(Qt::white);
const QColor kBlue(0x20, 0x50, 0xb0);
const QColor kRed(0xc0, 0x20, 0x20);
const QColor kYellow(0xf0, 0xc8, 0x40);
const QColor kGreen(0x30, 0x90, 0x40);

// Outlines a sheet with its top-right corner cut off by fold pixels, then draws the crease of the
// folded flap. With QRect(4, 1, 12, 17), right() is 15, so the cut runs from (10, 1) to (15, 6).
// The pen and brush stay set afterwards, so callers that draw more set their own first.
void page(QPainter& p, QRect r) {
  const int fold = 5;
  QPolygon outline;
  outline << r.topLeft() << QPoint(r.right() - fold, r.top()) << QPoint(r.right(), r.top() + fold) << r.bottomRight()
          << r.bottomLeft();
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawPolygon(outline);
  p.drawPolyline(QPolygon{} << QPoint(r.right() - fold, r.top()) << QPoint(r.right() - fold, r.top() + fold)
                            << QPoint(r.right(), r.top() + fold));
}

// Centres text in r using the painter's current pen colour, so callers set the pen before calling.
// A pixel size rather than a point size keeps the letter the same size in the image whatever the
// screen's resolution.
void letter(QPainter& p, QRect r, const QString& text, bool bold = true, bool italic = false, int pixels = 15) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  p.setFont(font);
  p.drawText(r, Qt::AlignCenter, text);
}

// Draws the lens at the top left and the handle towards the bottom right; the horizontal stroke
// through the lens centre (8, 8) gives a minus, and plus adds the vertical stroke that turns it
// into a plus.
void magnifier(QPainter& p, bool plus) {
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(0xd8, 0xe8, 0xff));
  p.drawEllipse(QRect(2, 2, 11, 11));
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(12, 12, 17, 17);
  p.setPen(QPen(kInk, 2));
  p.drawLine(5, 8, 11, 8);
  if (plus) p.drawLine(8, 5, 8, 11);
}

// Fills dark bars only, leaving the gaps transparent, starting dark and alternating. The loop
// stops before any bar would pass r.right(). For r = (2, 2, 16, 16), right() is 17: the bars reach
// x = 17 after eleven widths, and the next width of 3 would end past the edge, so the last two
// widths are dropped.
void bars(QPainter& p, QRect r) {
  // A fixed pattern of narrow and wide bars.
  static const int widths[] = {1, 1, 2, 1, 3, 1, 1, 2, 2, 1, 1, 3, 1};
  int x = r.left();
  bool dark = true;
  for (int w : widths) {
    if (x + w > r.right() + 1) break;
    if (dark) p.fillRect(QRect(x, r.top(), w, r.height()), kInk);
    x += w;
    dark = !dark;
  }
}

// Antialiasing is off so that one-pixel lines and rectangles fall on whole pixels; only the cases
// with diagonals, arcs or circles turn it on, and the setting lasts only for the painter made by
// command_glyph_image.
void draw(QPainter& p, int id) {
  p.setRenderHint(QPainter::Antialiasing, false);
  switch (id) {
    case kCmdNew:
      page(p, QRect(4, 1, 12, 17));
      p.setPen(QPen(kYellow.darker(130), 1));
      p.drawLine(14, 12, 19, 12);
      p.drawLine(16, 9, 16, 15);
      break;
    case kCmdOpen: {
      p.setPen(kInk);
      p.setBrush(kYellow.darker(115));
      p.drawRect(1, 4, 15, 12);
      p.setBrush(kYellow);
      p.drawPolygon(QPolygon{} << QPoint(4, 8) << QPoint(19, 8) << QPoint(16, 16) << QPoint(1, 16));
      break;
    }
    case kCmdSave:
      p.setPen(kInk);
      p.setBrush(kBlue);
      p.drawRect(2, 2, 15, 15);
      p.fillRect(QRect(5, 3, 9, 6), kPaper);
      p.fillRect(QRect(6, 12, 7, 5), QColor(0xc0, 0xc0, 0xc0));
      p.fillRect(QRect(10, 13, 2, 3), kInk);
      break;
    case kCmdHeader:
      page(p, QRect(2, 1, 12, 17));
      p.setPen(QPen(kRed, 2));
      p.drawLine(8, 16, 17, 6);
      p.setPen(kInk);
      p.drawLine(5, 6, 10, 6);
      p.drawLine(5, 9, 9, 9);
      break;
    case kCmdLayout:
      p.setPen(kInk);
      p.setBrush(kPaper);
      p.drawRect(1, 1, 17, 17);
      p.setBrush(QColor(0xd0, 0xe0, 0xf8));
      for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) p.drawRect(3 + column * 8, 3 + row * 8, 5, 5);
      break;
    case kCmdDelete:
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(4, 4, 15, 15);
      p.drawLine(15, 4, 4, 15);
      break;
    case kCmdFieldEditor:
      p.setPen(kInk);
      p.setBrush(kPaper);
      p.drawRect(1, 2, 15, 15);
      for (int y = 5; y <= 14; y += 3) {
        p.fillRect(QRect(3, y, 3, 2), kBlue);
        p.drawLine(8, y, 14, y);
      }
      p.setPen(QPen(kRed, 2));
      p.drawLine(11, 18, 18, 9);
      break;
    case kCmdCopy:
      page(p, QRect(1, 1, 11, 13));
      page(p, QRect(7, 5, 11, 13));
      break;
    case kCmdRotate: {
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(kBlue, 2));
      p.setBrush(Qt::NoBrush);
      // Qt gives arc angles in sixteenths of a degree: the arc starts at 120 degrees and runs 300
      // degrees clockwise (a negative span), leaving an opening near the top where the arrow head
      // below is drawn.
      p.drawArc(QRect(3, 3, 13, 13), 120 * 16, -300 * 16);
      p.setBrush(kBlue);
      p.setPen(Qt::NoPen);
      p.drawPolygon(QPolygon{} << QPoint(9, 0) << QPoint(14, 3) << QPoint(9, 7));
      break;
    }
    case kCmdReverse:
      p.fillRect(QRect(1, 2, 18, 16), kInk);
      // Switching to the paper-coloured pen makes letter draw the A light on the dark fill.
      p.setPen(kPaper);
      letter(p, QRect(1, 2, 18, 16), QStringLiteral("A"));
      break;
    case kCmdDataKind:
      p.setPen(kInk);
      p.setBrush(kPaper);
      p.drawRect(1, 3, 17, 13);
      p.setPen(kBlue);
      letter(p, QRect(1, 3, 18, 14), QStringLiteral("UF"), true, false, 10);
      break;
    case kCmdPdf417Tool: {
      // Rows of short bar groups between start and stop patterns.
      p.fillRect(QRect(1, 3, 2, 14), kInk);
      p.fillRect(QRect(17, 3, 2, 14), kInk);
      static const char* rows[] = {"1101001101", "1011100101", "1100110101", "1010011011", "1110010110"};
      // Each '1' becomes a 1 x 2 dot starting at x = 5, with rows 3 pixels apart, between the
      // solid strips at x 1 to 2 and 17 to 18.
      for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 10; ++c)
          if (rows[r][c] == '1') p.fillRect(QRect(5 + c, 3 + r * 3, 1, 2), kInk);
      break;
    }
    case kCmdTextBlockTool:
      p.setPen(kInk);
      p.setBrush(kPaper);
      p.drawRect(1, 1, 17, 17);
      // Lines fall at y = 4, 7, 10 and 13; even-numbered lines run to x = 15 and odd-numbered ones
      // stop at 11, giving a ragged text edge.
      for (int y = 4, n = 0; y <= 15; y += 3, ++n) p.drawLine(4, y, n % 2 ? 11 : 15, y);
      break;
    case kCmdBarcodeTool: bars(p, QRect(2, 2, 16, 16)); break;
    case kCmdTextTool:
      p.setPen(kInk);
      letter(p, QRect(0, 0, 20, 20), QStringLiteral("A"), true, false, 17);
      break;
    case kCmdLineTool:
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(kInk, 2));
      p.drawLine(3, 16, 16, 3);
      break;
    case kCmdBoxTool:
      p.setPen(QPen(kInk, 2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(3, 4, 13, 11);
      break;
    case kCmdPictureTool: {
      p.setPen(kInk);
      p.setBrush(QColor(0xd8, 0xe8, 0xff));
      p.drawRect(1, 2, 17, 15);
      p.setBrush(kYellow);
      p.setPen(Qt::NoPen);
      p.drawEllipse(QRect(12, 4, 4, 4));
      p.setBrush(kGreen);
      p.drawPolygon(QPolygon{} << QPoint(2, 17) << QPoint(7, 8) << QPoint(11, 13) << QPoint(13, 11) << QPoint(18, 17));
      break;
    }
    case kCmdLineThickness:
      p.fillRect(QRect(2, 4, 16, 1), kInk);
      p.fillRect(QRect(2, 8, 16, 2), kInk);
      p.fillRect(QRect(2, 13, 16, 4), kInk);
      break;
    case kCmdPrint:
      p.setPen(kInk);
      p.setBrush(kPaper);
      p.drawRect(5, 1, 9, 6);
      p.setBrush(QColor(0xb0, 0xb0, 0xb0));
      p.drawRect(1, 7, 17, 7);
      p.setBrush(kPaper);
      p.drawRect(5, 12, 9, 6);
      p.fillRect(QRect(15, 9, 2, 2), kGreen);
      break;
    case kCmdZoomIn: magnifier(p, true); break;
    case kCmdZoomOut: magnifier(p, false); break;
    case kCmdHelp:
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(kBlue);
      p.setBrush(QColor(0xe0, 0xec, 0xff));
      p.drawEllipse(QRect(1, 1, 17, 17));
      letter(p, QRect(1, 1, 18, 18), QStringLiteral("?"), true, false, 13);
      break;
    case kCmdBold:
      p.setPen(kInk);
      letter(p, QRect(0, 0, 20, 20), QStringLiteral("B"), true);
      break;
    case kCmdItalic:
      p.setPen(kInk);
      letter(p, QRect(0, 0, 20, 20), QStringLiteral("I"), false, true);
      break;
    case kCmdUnderline:
      p.setPen(kInk);
      // The letter is raised by 2 pixels so that the underline at y = 17 clears it.
      letter(p, QRect(0, -2, 20, 20), QStringLiteral("U"), false);
      p.fillRect(QRect(4, 17, 12, 1), kInk);
      break;
    case kCmdStrikeOut:
      p.setPen(kInk);
      letter(p, QRect(0, 0, 20, 20), QStringLiteral("S"), false);
      p.fillRect(QRect(3, 10, 14, 1), kRed);
      break;
    case kCmdCentred:
      // Five lines at y = 3 to 15, each centred on x = 10: even-numbered ones use half = 7 (14
      // wide, from x 3) and odd-numbered ones half = 4 (8 wide, from x 6).
      for (int y = 3, n = 0; y <= 16; y += 3, ++n) {
        const int half = n % 2 ? 4 : 7;
        p.fillRect(QRect(10 - half, y, 2 * half, 1), kInk);
      }
      break;
    default: break;
  }
}

}  // namespace

QImage command_glyph_image(int id) {
  // The transparent fill lets the toolbar background show wherever draw paints nothing, including
  // ids that draw handles with no case.
  QImage image(kGlyphSize, kGlyphSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  draw(painter, id);
  return image;
}

QImage disabled_glyph_image(int id) {
  // Grey and faint, so that a disabled button reads as such even where
  // the picture is mostly black.
  QImage image = command_glyph_image(id);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      // Alpha is cut to two fifths, and the grey level is squeezed into 96 to 191 so dark ink
      // turns mid grey. Because the format is premultiplied, each channel is scaled by alpha.
      // Opaque black (0, 0, 0, 255) gives alpha 102, grey 96, and stored channels 96 * 102 / 255 =
      // 38.
      const int alpha = qAlpha(p) * 2 / 5;
      const int grey = 96 + qGray(p) * 3 / 8;  // premultiplied below
      line[x] = qRgba(grey * alpha / 255, grey * alpha / 255, grey * alpha / 255, alpha);
    }
  }
  return image;
}

QIcon command_glyph(int id) {
  QIcon icon;
  // The disabled pixmap is registered explicitly, so a disabled button shows this faint grey
  // image.
  icon.addPixmap(QPixmap::fromImage(command_glyph_image(id)), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(disabled_glyph_image(id)), QIcon::Disabled);
  return icon;
}

}  // namespace lbl::design
