#pragma once
// The Windows font table: up to 500 fonts that text objects can use, filled
// by ReadWinFont from the font list file "myfont.fnt" and owned by the
// caller (the designer keeps one and hands it to the dialogs and the print
// entry points). Fixed layout, 32-bit integers.
//
// The font list file has one line per font, "%s,%d,%d,%d,%d": face name
// (Big5), character set, output precision, width and height of the font's
// description. Output precision 3 marks a scalable (outline) font, 1 a
// bitmap font.

#include <cstdint>
#include <filesystem>

namespace lbl::raster {

inline constexpr int kMaxWindowsFonts = 500;
inline constexpr int kFontFaceBytes = 32;

struct WindowsFontTable {
  std::int32_t count;
  std::int32_t charset[kMaxWindowsFonts];       // the renderer's own: character set from the list
  std::int32_t type_code[kMaxWindowsFonts];     // 3 scalable ("T."), 1 bitmap ("S.")
  std::int32_t first_width[kMaxWindowsFonts];   // first entry of the width list, dots
  std::int32_t first_height[kMaxWindowsFonts];  // first entry of the height list, dots
  std::int32_t size_step[kMaxWindowsFonts];     // step of both lists; 0 = growing steps 2, 4, 6 ...
  std::int32_t precision[kMaxWindowsFonts];     // the renderer's own: output precision from the list
  std::int32_t size_limit[kMaxWindowsFonts];    // both lists stay below this
  char face[kMaxWindowsFonts][kFontFaceBytes];
};
static_assert(sizeof(WindowsFontTable) == 4 + 7 * 4 * kMaxWindowsFonts + kMaxWindowsFonts * kFontFaceBytes);

// Fills the table from a font list file; returns the number of fonts (0 when
// the file is missing). Lines that do not have the five fields are passed over.
int read_font_table(const std::filesystem::path& path, WindowsFontTable& table);

// Writes the font list of every font family the system knows, unless the file
// exists already. Needs a QGuiApplication. False when it cannot be written.
bool write_font_list(const std::filesystem::path& path);

}  // namespace lbl::raster
