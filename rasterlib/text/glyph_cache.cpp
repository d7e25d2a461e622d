/*
 * Draws the human-readable line one character at a time from cached glyph bitmaps. Each glyph is
 * rendered once through render_text in kReadableFace at fixed pitch, keyed by cell width, cell
 * height and character, and later draws copy it. draw_cell_text and cell_text_width advance by the
 * same rule, where characters above 0x7F take double cells, so measured and drawn widths agree.
 */
#include "rasterlib/text/glyph_cache.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "rasterlib/text/font_support.h"
#include "rasterlib/text/text_renderer.h"

namespace lbl::raster {

namespace {

std::mutex glyph_mutex;
std::map<std::tuple<int, int, char16_t>, std::shared_ptr<const Bitmap>> glyphs;

// The lock is released while rendering, so two threads may render the same glyph; the later insert
// overwrites the earlier with an equal bitmap. A failed render is cached as an empty Bitmap.
std::shared_ptr<const Bitmap> glyph(QChar c, int cell_width, int cell_height) {
  std::tuple<int, int, char16_t> key{cell_width, cell_height, c.unicode()};
  {
    std::lock_guard lock(glyph_mutex);
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return it->second;
  }
  TextStyle style;
  style.face = QString::fromLatin1(kReadableFace);
  style.char_width = cell_width;
  style.char_height = cell_height;
  style.fixed_pitch = true;
  auto bitmap = std::make_shared<const Bitmap>(render_text({QString(c)}, style).value_or(Bitmap()));
  std::lock_guard lock(glyph_mutex);
  // Past 8192 entries the whole cache is dropped, not trimmed; bitmaps already handed out live on
  // through their shared_ptr.
  if (glyphs.size() > 8192) glyphs.clear();
  glyphs[key] = bitmap;
  return bitmap;
}

}  // namespace

int glyph_cell_width(QChar c, int cell_width) { return c.unicode() > 0x7F ? 2 * cell_width : cell_width; }

int cell_text_width(const QString& text, int cell_width, int gap) {
  if (text.isEmpty()) return 0;
  int w = 0;
  for (QChar c : text) w += glyph_cell_width(c, cell_width) + gap;
  // The gap after the last character is taken off: "AB" at cell 10 with gap 2 gives 12 + 12 - 2 =
  // 22. A negative gap can push the sum below zero, hence the floor at 0.
  return std::max(0, w - gap);
}

bool draw_cell_text(Bitmap& target, int x, int y, const QString& text, int cell_width, int cell_height, int gap) {
  if (!fonts_available()) return false;
  for (QChar c : text) {
    // Blanks only advance the position; no glyph is fetched or drawn for them.
    if (!c.isSpace()) target.draw(*glyph(c, cell_width, cell_height), x, y);
    x += glyph_cell_width(c, cell_width) + gap;
  }
  return true;
}

}  // namespace lbl::raster
