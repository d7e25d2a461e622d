#pragma once
// Fixed-cell glyphs of the human-readable line, drawn once per size and then
// copied: a barcode's text costs a few bitmap copies, not a text layout.

#include <QString>

#include "model/bitmap.h"

namespace lbl::raster {

// Cell width of a character: one-byte characters take cell_width, others
// twice that.
int glyph_cell_width(QChar c, int cell_width);

// Draws text into target with its top-left at (x, y): every character centred
// in its cell, cells advance + gap apart. Returns false without a
// QGuiApplication.
bool draw_cell_text(Bitmap& target, int x, int y, const QString& text, int cell_width, int cell_height, int gap);

// Width of that text in dots.
int cell_text_width(const QString& text, int cell_width, int gap);

}  // namespace lbl::raster
