#pragma once
// Lines of text in a font face, drawn without antialiasing and kept as one
// bit per dot.

#include <QString>
#include <QStringList>
#include <optional>

#include "model/bitmap.h"

namespace lbl::raster {

struct TextStyle {
  QString face;
  int char_width = 0;    // width of a one-byte character ("x") in dots; 0 = the face's own
  int char_height = 24;  // height of one line in dots (the character cell)
  // How the face fills the cell: false = ascent plus descent make the cell
  // (Windows fonts); true = the em nearly fills it, as the characters of
  // printer-resident fonts do.
  bool em_cell = false;
  int gap = 0;               // extra dots after every character but the last; may be negative
  int line_spacing = 0;      // extra dots between lines; may be negative
  bool fixed_pitch = false;  // every character takes char_width, a two-byte character twice that
  // With fixed pitch: char_width is the cell of a two-byte character and a
  // one-byte character takes half of it (the square cells of Chinese printer
  // fonts).
  bool full_width_cells = false;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  int align = 0;      // lines within the block: 0 left, 1 centre, 2 right
  int box_width = 0;  // the block is centred on a box this wide when it is wider than the text
};

// The text as a bitmap: every line char_height dots high, lines line_spacing
// apart. Empty when there is nothing to draw or no QGuiApplication.
std::optional<Bitmap> render_text(const QStringList& lines, const TextStyle& style);

// Width in dots that render_text gives a single line.
int text_width(const QString& line, const TextStyle& style);

}  // namespace lbl::raster
