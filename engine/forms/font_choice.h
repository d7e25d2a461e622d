#pragma once
// The font and size choices of the text dialogs: the Windows fonts of the
// caller's font table as the font box lists them ("T." outline, "S." bitmap,
// "*." any other kind, then the face name), the sorted display that keeps
// each entry's position in its source list, the stored face found again, and
// the lists of character widths and heights. Every text is Big5 bytes.

#include <string>
#include <string_view>
#include <vector>

namespace lbl::raster {
struct WindowsFontTable;  // rasterlib/text/windows_font_table.h
}

namespace lbl {

// Width of the prefix that the font box puts before a Windows face name.
constexpr std::size_t kFontPrefixBytes = 2;
// The largest character width or height a size box accepts, in dots.
constexpr int kMaxCharacterSize = 9999;
// A size list never grows past this many items.
constexpr int kMaxSizeItems = 2000;

// "T." for type code 3, "S." for 1, "*." for any other code.
std::string windows_font_prefix(int type_code);

// The fonts in the table (count bounded to 0-500).
int windows_font_count(const raster::WindowsFontTable& table);
// Face name i (up to its NUL or its 32 bytes); empty outside the table.
std::string windows_face_name(const raster::WindowsFontTable& table, int index);
// Prefix and face name of font i.
std::string windows_font_entry(const raster::WindowsFontTable& table, int index);
// Every font's entry, in table order.
std::vector<std::string> windows_font_entries(const raster::WindowsFontTable& table);
// An entry of the font box without its prefix: the face name it stands for.
std::string face_name_of_entry(std::string_view entry);

// The table position of the last face whose name begins with the stored
// name; 0 when none does (or the table is empty).
int find_windows_face(const raster::WindowsFontTable& table, std::string_view stored_name);

// One line of a sorted choice box: its text and its position in the list it
// was filled from.
struct SortedChoice {
  std::string text;
  int source_index = 0;
};
// The items sorted as the box shows them (letters compared without case,
// then by bytes); equal texts keep their source order.
std::vector<SortedChoice> sorted_choices(const std::vector<std::string>& items);
// The display row that shows source item source_index; -1 when none does.
int display_row_of(const std::vector<SortedChoice>& choices, int source_index);

// A size list: "%-4d" items for v = start while v < limit, adding step; a
// step of 0 adds 2, 4, 6, 8 ... in turn. A negative step gives the start
// alone; the list never holds more than kMaxSizeItems.
std::vector<std::string> size_list(int start, int limit, int step);
// The width and height lists of Windows font i (empty outside the table).
std::vector<std::string> windows_width_list(const raster::WindowsFontTable& table, int index);
std::vector<std::string> windows_height_list(const raster::WindowsFontTable& table, int index);

// A printer font's sizes: base is its Wide (widths) or High (heights) value,
// steps its Max value. The list runs from base in steps of base while below
// base x steps.
std::vector<std::string> printer_size_list(int base, int steps);
// The size shown for a stored size: with fixed sizes (Fix "1") the stored
// size rounded down to a multiple of base as ((size + 1) / base) x base, and
// never below base; otherwise the stored size. A base of 0 or less leaves
// the size as it is.
int printer_font_size(int size, int base, bool fixed_sizes);

// The size a size box holds when it is left: the number typed, or the
// current size when the text is 0, not a number or outside
// 1..kMaxCharacterSize.
int size_after_edit(std::string_view text, int current);

}  // namespace lbl
