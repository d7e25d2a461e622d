/*
 * Builds the font box entries and the width and height lists from the caller's font table. Every
 * lookup by table index is bounded by windows_font_count, and an index outside it gives an empty
 * result. sorted_choices keeps each entry's source index, so display_row_of can map a table
 * position to the row that shows it once the box has been sorted.
 */
#include "forms/font_choice.h"

#include <algorithm>
#include <cstdio>

#include "forms/bounded_number.h"
#include "rasterlib/text/windows_font_table.h"

namespace lbl {

namespace {

char fold_case(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Only ASCII letters are folded to upper case. All bytes, Big5 included, are compared as unsigned.
// Texts that are equal without case are then ordered by raw bytes, so "ABC" comes before "abc".
bool sorts_before(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(fold_case(a[i]));
    const auto y = static_cast<unsigned char>(fold_case(b[i]));
    if (x != y) return x < y;
  }
  // When one text is the start of the other, the shorter one comes first.
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::string size_item(long long value) {
  char text[32];
  // The value is left-aligned and padded to four characters: 8 becomes "8   ", and 12345 is kept
  // whole.
  std::snprintf(text, sizeof text, "%-4lld", value);
  return text;
}

}  // namespace

std::string windows_font_prefix(int type_code) {
  if (type_code == 3) return "T.";
  if (type_code == 1) return "S.";
  return "*.";
}

int windows_font_count(const raster::WindowsFontTable& table) {
  return std::clamp(table.count, 0, raster::kMaxWindowsFonts);
}

std::string windows_face_name(const raster::WindowsFontTable& table, int index) {
  if (index < 0 || index >= windows_font_count(table)) return {};
  const char* face = table.face[index];
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(raster::kFontFaceBytes) && face[n] != '\0') ++n;
  return std::string(face, n);
}

std::string windows_font_entry(const raster::WindowsFontTable& table, int index) {
  if (index < 0 || index >= windows_font_count(table)) return {};
  return windows_font_prefix(table.type_code[index]) + windows_face_name(table, index);
}

std::vector<std::string> windows_font_entries(const raster::WindowsFontTable& table) {
  std::vector<std::string> entries;
  const int count = windows_font_count(table);
  entries.reserve(count);
  for (int i = 0; i < count; ++i) entries.push_back(windows_font_entry(table, i));
  return entries;
}

std::string face_name_of_entry(std::string_view entry) {
  // "T.Arial" gives "Arial"; an entry of two bytes or fewer gives an empty name.
  return std::string(entry.size() > kFontPrefixBytes ? entry.substr(kFontPrefixBytes) : std::string_view{});
}

int find_windows_face(const raster::WindowsFontTable& table, std::string_view stored_name) {
  int found = 0;
  const int count = windows_font_count(table);
  for (int i = 0; i < count; ++i) {
    // The loop keeps going after a match, so the last matching face wins. An empty stored name
    // matches every face and gives the last index, and no match gives 0, the same as a match at
    // the first face.
    if (windows_face_name(table, i).starts_with(stored_name)) found = i;
  }
  return found;
}

std::vector<SortedChoice> sorted_choices(const std::vector<std::string>& items) {
  std::vector<SortedChoice> choices;
  choices.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) choices.push_back({items[i], static_cast<int>(i)});
  // The sort is stable, so equal texts stay in source order.
  std::stable_sort(choices.begin(), choices.end(),
                   [](const SortedChoice& a, const SortedChoice& b) { return sorts_before(a.text, b.text); });
  return choices;
}

int display_row_of(const std::vector<SortedChoice>& choices, int source_index) {
  for (std::size_t row = 0; row < choices.size(); ++row) {
    if (choices[row].source_index == source_index) return static_cast<int>(row);
  }
  return -1;
}

std::vector<std::string> size_list(int start, int limit, int step) {
  std::vector<std::string> items;
  long long value = start;
  long long growing = 2;
  // The value is a long long, so adding steps cannot overflow an int. A start at or above the
  // limit gives an empty list for any step. Step 0 from 8 with limit 20 gives 8, 10, 14: 14 + 6
  // reaches 20 and stops the loop.
  while (value < limit && static_cast<int>(items.size()) < kMaxSizeItems) {
    items.push_back(size_item(value));
    if (step < 0) break;
    if (step == 0) {
      value += growing;
      growing += 2;
    } else {
      value += step;
    }
  }
  return items;
}

std::vector<std::string> windows_width_list(const raster::WindowsFontTable& table, int index) {
  if (index < 0 || index >= windows_font_count(table)) return {};
  return size_list(table.first_width[index], table.size_limit[index], table.size_step[index]);
}

std::vector<std::string> windows_height_list(const raster::WindowsFontTable& table, int index) {
  if (index < 0 || index >= windows_font_count(table)) return {};
  return size_list(table.first_height[index], table.size_limit[index], table.size_step[index]);
}

std::vector<std::string> printer_size_list(int base, int steps) {
  if (base <= 0) return {};
  // The product is computed in long long and capped at 10000, so the last item is at most 9999.
  // Base 12 with steps 4 gives a limit of 48 and the items 12, 24, 36. Steps of 0 or less give an
  // empty list.
  const long long limit = std::min<long long>(static_cast<long long>(base) * steps, kMaxCharacterSize + 1LL);
  return size_list(base, static_cast<int>(limit), base);
}

int printer_font_size(int size, int base, bool fixed_sizes) {
  if (!fixed_sizes || base <= 0) return size;
  // Base 12: size 23 gives 24/12 × 12 = 24, and size 10 gives 11/12 × 12 = 0, which is raised to
  // 12. Any result is capped at 9999.
  const long long rounded = (static_cast<long long>(size) + 1) / base * base;
  return rounded < base ? base : static_cast<int>(std::min<long long>(rounded, kMaxCharacterSize));
}

int size_after_edit(std::string_view text, int current) {
  const NumberCheck check = check_integer(text, 1, kMaxCharacterSize);
  return check.ok() ? static_cast<int>(check.value) : current;
}

}  // namespace lbl
