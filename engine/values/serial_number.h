#pragma once
// Serial numbers: alphabets, the advance of a value's serial window with
// carries, and the serial offsets of multi-up sheets.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/label_model.h"

namespace lbl {

// The characters a serial window counts with: either the ranges of a text
// like "(0-9,A-Z)" or the text itself.
class SerialAlphabet {
 public:
  explicit SerialAlphabet(std::string_view text);
  int size() const { return static_cast<int>(chars_.size()); }
  // Position of a byte in the alphabet, -1 when it is not in it.
  int index(char c) const { return index_[static_cast<unsigned char>(c)]; }
  char at(int i) const { return chars_[static_cast<std::size_t>(i)]; }

 private:
  std::string chars_;
  std::array<std::int16_t, 256> index_;
};

// Adds amount to the window as a number written in the alphabet: characters
// outside the alphabet stay and take no part, a carry out of the leftmost
// place is dropped. The value is cut to its field on a character boundary.
void advance_window(LabelObject& object, long long amount, const SerialAlphabet& alphabet);
// amount x the object's serial step.
void advance_serial(LabelObject& object, long long amount);
void advance_serial(LabelObject& object, long long amount, const SerialAlphabet& alphabet);

// Serial offset of sheet position (column, row) for the layout's order.
int sheet_position_offset(const SheetLayout& layout, int column, int row);
// The same for a numbering order on a sheet of across x down labels (each
// taken as at least 1); an order outside 0 to 7 counts row by row.
int sheet_order_offset(int order, int across, int down, int column, int row);
// The group number the layout dialog shows for a sheet position: the serial
// offset that printing gives the position, plus one. None for a position
// outside the sheet of rows x columns.
std::optional<int> group_number_preview(int order, int rows, int columns, int row, int column);
// Whether an object's serial advances from one sheet position to the next.
bool takes_sheet_offsets(const LabelObject& object);
// Serial steps after a print command that printed the given number of sheets
// or groups.
long long job_advance_amount(const SheetLayout& layout, long long labels);
// Labels across and down, at least 1 each.
int sheet_across(const SheetLayout& layout);
int sheet_down(const SheetLayout& layout);

}  // namespace lbl
