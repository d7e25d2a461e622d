#pragma once
// The 20 x 20 pictures of the tool bar buttons, drawn by the program: one
// simple pictogram per command.

#include <QIcon>
#include <QImage>

namespace lbl::design {

constexpr int kGlyphSize = 20;

// The picture of command id (a transparent image when the command has no
// button).
QImage command_glyph_image(int id);
// The picture of a disabled button: the same, grey and faint.
QImage disabled_glyph_image(int id);
// Both pictures.
QIcon command_glyph(int id);

}  // namespace lbl::design
