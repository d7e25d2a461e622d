/*
 * Counts serial numbers through windows of an object's value and lays out the offsets labels take
 * on a sheet. SerialAlphabet turns an alphabet text into digit order and index lookup.
 * advance_window adds an amount in that base from right to left, and advance_serial scales the
 * amount by the object's step first. The sheet helpers give each grid position its offset for an
 * order code, and job_advance_amount gives how far serials move after a job.
 */
#include "values/serial_number.h"

#include <algorithm>

#include "text/text_util.h"

namespace lbl {

SerialAlphabet::SerialAlphabet(std::string_view text) {
  index_.fill(-1);
  if (!text.empty() && text[0] == '(') {
    // Ranges "a-b" separated by ",", up to ")": each a character, one
    // separator and a character.
    std::size_t i = 1;
    // The loop stops at ')' or when fewer than three characters remain. "(0-9,A-F)" gives the 16
    // characters "0-9A-F".
    while (i + 2 < text.size() && text[i] != ')') {
      auto first = static_cast<unsigned char>(text[i]);
      auto last = static_cast<unsigned char>(text[i + 2]);
      if (first > last) std::swap(first, last);
      for (unsigned c = first; c <= last; ++c) chars_ += static_cast<char>(c);
      i += 3;
      if (i < text.size() && text[i] == ',') ++i;
    }
  } else {
    chars_ = std::string(text);
  }
  // Filling from the back leaves each character at its first position when it appears twice.
  // Characters not in the alphabet stay -1.
  for (std::size_t i = chars_.size(); i-- > 0;)
    index_[static_cast<unsigned char>(chars_[i])] = static_cast<std::int16_t>(i);
}

void advance_window(LabelObject& object, long long amount, const SerialAlphabet& alphabet) {
  const long long base = alphabet.size();
  if (base == 0 || amount == 0) return;
  std::string value(field_text(object.value));
  std::size_t start = static_cast<std::size_t>(std::max(0, object.window_start));
  std::size_t length = object.window_length > 0 ? static_cast<std::size_t>(object.window_length) : 0;
  if (length == 0) {
    start = 0;
    length = value.size();
  }
  if (start >= sizeof(object.value)) return;  // a window beyond the field has nothing to count
  // The window is cut to fit the field, and a short value is padded with blanks to reach the
  // window's end.
  length = std::min(length, sizeof(object.value) - 1 - start);
  if (value.size() < start + length) value.resize(start + length, ' ');

  int carry = 0;
  for (std::size_t i = start + length; i-- > start;) {
    int place = alphabet.index(value[i]);
    // A character outside the alphabet is skipped and keeps neither digit nor carry, so the next
    // counting place takes them.
    if (place < 0) continue;  // fixed character
    // For a negative amount the C++ remainder is negative, and the result borrows through carry
    // -1. In base 10, "09" plus 1 gives 9+1=10, so the digit becomes 0 with carry 1, and the value
    // becomes "10".
    long long digit = amount % base;
    amount /= base;
    long long next = place + digit + carry;
    carry = 0;
    if (next < 0) {
      next += base;
      carry = -1;
    } else if (next >= base) {
      next -= base;
      carry = 1;
    }
    // Any carry or amount left past the leftmost place is dropped, so "99" plus 1 gives "00".
    value[i] = alphabet.at(static_cast<int>(next));
  }
  set_field(object.value, value);
}

void advance_serial(LabelObject& object, long long amount, const SerialAlphabet& alphabet) {
  advance_window(object, amount * object.serial_step, alphabet);
}

void advance_serial(LabelObject& object, long long amount) {
  // The alphabet is parsed again on each call. The overload above lets a caller parse it once.
  advance_serial(object, amount, SerialAlphabet(field_text(object.serial_alphabet)));
}

int sheet_across(const SheetLayout& layout) { return std::max(1, layout[SheetLayout::kAcross]); }
int sheet_down(const SheetLayout& layout) { return std::max(1, layout[SheetLayout::kDown]); }

// k is the column and j the row. With 3 across, 2 down, k=1 and j=1, order 0 gives 4, order 1
// gives 3 and order 4 gives 1.
int sheet_order_offset(int order, int across, int down, int k, int j) {
  const int a = std::max(1, across);
  const int d = std::max(1, down);
  switch (order) {
    case 1: return k * d + j;
    case 2: return j;
    case 3: return k;
    case 4: return (d - 1 - j) * a + k;
    case 5: return k * d + (d - 1 - j);
    case 6: return d - 1 - j;
    case 7: return a - 1 - k;
    default: return j * a + k;
  }
}

int sheet_position_offset(const SheetLayout& layout, int k, int j) {
  return sheet_order_offset(layout[SheetLayout::kOrder], sheet_across(layout), sheet_down(layout), k, j);
}

std::optional<int> group_number_preview(int order, int rows, int columns, int row, int column) {
  if (row < 0 || column < 0 || row >= rows || column >= columns) return std::nullopt;
  // Columns and rows are passed as across and down, and the result counts from 1.
  return sheet_order_offset(order, columns, rows, column, row) + 1;
}

bool takes_sheet_offsets(const LabelObject& o) {
  if (!o.serial_on) return false;
  if (!o.is(ObjectKind::PrinterText) && !o.is(ObjectKind::WindowsText) && !o.is(ObjectKind::Barcode) &&
      !o.is(ObjectKind::Picture))
    return false;
  if (o.link == kMultiLink) return false;
  // An unlinked object with fixed data takes no sheet offsets.
  return !(o.link == kNoLink && o.data_kind == static_cast<int>(DataKind::Fixed));
}

// The amount equals the span of offsets one sheet uses: only down for orders 2 and 6, only across
// for orders 3 and 7, otherwise the whole grid. With 3 across, 2 down and order 0, four labels
// give 24.
long long job_advance_amount(const SheetLayout& layout, long long labels) {
  if (layout[SheetLayout::kSerialPerLabel] != 1) return labels;
  switch (layout[SheetLayout::kOrder]) {
    case 2:
    case 6: return sheet_down(layout) * labels;
    case 3:
    case 7: return sheet_across(layout) * labels;
    default: return static_cast<long long>(sheet_across(layout)) * sheet_down(layout) * labels;
  }
}

}  // namespace lbl
