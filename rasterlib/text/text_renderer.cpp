#include "rasterlib/text/text_renderer.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "rasterlib/bitmap/bitmap_image.h"
#include "rasterlib/bitmap/raster_limits.h"
#include "rasterlib/text/font_support.h"

namespace lbl::raster {

namespace {

// A face prepared for one size: the point where its cell height matches the
// requested height and, when a width is asked for, the stretch that gives that
// average character width.
struct PreparedFont {
  QFont font;
  std::unique_ptr<QFontMetricsF> metrics;
  double baseline = 0;  // from the top of the cell
};

using FontKey = std::tuple<QString, int, int, int, int>;  // face, height, width, gap, style bits

std::mutex cache_mutex;
std::map<FontKey, std::shared_ptr<const PreparedFont>> font_cache;

// Fonts must go before the application that owns the font engines.
void drop_fonts() {
  std::lock_guard lock(cache_mutex);
  font_cache.clear();
}

std::shared_ptr<const PreparedFont> prepared_font(const TextStyle& s) {
  int bits = (s.bold ? 1 : 0) | (s.italic ? 2 : 0) | (s.underline ? 4 : 0) | (s.strike_out ? 8 : 0) |
             (s.fixed_pitch ? 16 : 0) | (s.em_cell ? 32 : 0) | (s.full_width_cells ? 64 : 0);
  FontKey key{s.face, s.char_height, s.char_width, s.fixed_pitch ? 0 : s.gap, bits};
  std::lock_guard lock(cache_mutex);
  auto it = font_cache.find(key);
  if (it != font_cache.end()) return it->second;
  static bool drop_registered = false;
  if (!drop_registered) {
    qAddPostRoutine(drop_fonts);
    drop_registered = true;
  }
  if (font_cache.size() > 256) font_cache.clear();

  auto p = std::make_shared<PreparedFont>();
  QFont& f = p->font;
  f.setFamilies(face_families(s.face));
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferVerticalHinting);
  f.setBold(s.bold);
  f.setItalic(s.italic);
  f.setUnderline(s.underline);
  f.setStrikeOut(s.strike_out);
  f.setKerning(false);
  int height = std::max(1, s.char_height);
  if (s.em_cell) {
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(height * 0.92))));
  } else {
    // The cell (ascent + descent) is the requested height. Faces with very
    // generous line metrics (the Chinese fallback) count as 1.2 em, so that
    // their characters are not drawn smaller than others.
    f.setPixelSize(height);
    double cell = QFontMetricsF(f).ascent() + QFontMetricsF(f).descent();
    if (cell > 0) {
      cell = std::min(cell, 1.2 * height);
      f.setPixelSize(std::max(1, static_cast<int>(std::lround(height * height / cell))));
    }
  }
  if (s.char_width > 0) {
    // The width of a one-byte character: "x" is as wide as the average of
    // Latin text, and is the half-width cell of Chinese faces.
    double reference = QFontMetricsF(f).horizontalAdvance(QLatin1Char('x'));
    double wanted = s.full_width_cells ? s.char_width / 2.0 : s.char_width;
    if (reference > 0) f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * wanted / reference)), 1, 4000));
  }
  if (!s.fixed_pitch && s.gap != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, s.gap);
  p->metrics = std::make_unique<QFontMetricsF>(f);
  double ascent = p->metrics->ascent(), descent = p->metrics->descent();
  if (s.em_cell)
    p->baseline = std::round(height * 0.82);
  else
    p->baseline = (ascent + descent) > 0 ? std::round(ascent * height / (ascent + descent)) : height * 0.8;
  font_cache[key] = p;
  return p;
}

bool is_wide(QChar c) { return c.unicode() > 0x7F; }

int fixed_cell(const TextStyle& s, const PreparedFont& f, QChar c) {
  if (s.full_width_cells && s.char_width > 0) return is_wide(c) ? s.char_width : std::max(1, s.char_width / 2);
  int unit = s.char_width > 0
                 ? s.char_width
                 : std::max(1, static_cast<int>(std::lround(f.metrics->horizontalAdvance(QLatin1Char('x')))));
  return is_wide(c) ? 2 * unit : unit;
}

// Width in dots, at most one more than any bitmap may be wide.
int line_width(const QString& line, const TextStyle& s, const PreparedFont& f) {
  if (line.isEmpty()) return 0;
  long long w = 0;
  if (s.fixed_pitch) {
    for (QChar c : line) w += static_cast<long long>(fixed_cell(s, f, c)) + s.gap;
  } else {
    // With letter spacing the advance carries the gap after the last character too.
    w = static_cast<long long>(std::ceil(std::min(f.metrics->horizontalAdvance(line), 1e12)));
  }
  w -= s.gap;
  return static_cast<int>(std::clamp<long long>(w, 0, kMaxBitmapSide + 1LL));
}

}  // namespace

int text_width(const QString& line, const TextStyle& style) {
  if (!fonts_available() || style.char_height <= 0 || style.char_height > kMaxBitmapSide) return 0;
  TextStyle s = style;
  s.char_width = std::clamp(s.char_width, 0, kMaxBitmapSide);
  s.gap = std::clamp(s.gap, -kMaxBitmapSide, kMaxBitmapSide);
  return line_width(line, s, *prepared_font(s));
}

std::optional<Bitmap> render_text(const QStringList& lines, const TextStyle& requested) {
  if (lines.isEmpty() || requested.char_height <= 0 || requested.char_height > kMaxBitmapSide || !fonts_available())
    return std::nullopt;
  // Sizes beyond any bitmap are cut, so that no sum below can overflow.
  TextStyle style = requested;
  style.char_width = std::clamp(style.char_width, 0, kMaxBitmapSide);
  style.gap = std::clamp(style.gap, -kMaxBitmapSide, kMaxBitmapSide);
  style.line_spacing = std::clamp(style.line_spacing, -kMaxBitmapSide, kMaxBitmapSide);
  style.box_width = std::clamp(style.box_width, 0, kMaxBitmapSide + 1);
  std::shared_ptr<const PreparedFont> font = prepared_font(style);
  const PreparedFont& f = *font;

  std::vector<int> widths;
  int block = 0;
  for (const QString& line : lines) {
    widths.push_back(std::max(0, line_width(line, style, f)));
    block = std::max(block, widths.back());
  }
  // Italic and bold glyphs reach past their advance.
  int overhang = style.italic ? style.char_height / 4 : 0;
  int width = std::max(block + overhang, style.box_width);
  int pitch = std::max(1, style.char_height + style.line_spacing);
  const long long total_height = static_cast<long long>(pitch) * (lines.size() - 1) + style.char_height;
  if (!size_is_reasonable(width, total_height)) return std::nullopt;
  const int height = static_cast<int>(total_height);
  int block_left = (width - block - overhang) / 2;  // centred on the box when the box is wider

  QImage image(width, height, QImage::Format_Grayscale8);
  if (image.isNull()) return std::nullopt;
  image.fill(255);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(f.font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i) {
      const QString& line = lines[i];
      int w = widths[static_cast<std::size_t>(i)];
      int x = block_left + (style.align == 1 ? (block - w) / 2 : style.align == 2 ? block - w : 0);
      double baseline = i * pitch + f.baseline;
      if (!style.fixed_pitch) {
        painter.drawText(QPointF(x, baseline), line);
        continue;
      }
      for (QChar c : line) {
        int cell = fixed_cell(style, f, c);
        double advance = f.metrics->horizontalAdvance(c);
        painter.drawText(QPointF(x + (cell - advance) / 2.0, baseline), QString(c));
        x += cell + style.gap;
      }
    }
  }
  return from_grayscale8(image);
}

}  // namespace lbl::raster
