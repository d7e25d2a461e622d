/*
 * Builds the parts of parenthesised output that are plain strings or codes: escaped DAT values,
 * the counting mark, magnification characters, and a barcode's field code with its wide-bar index.
 * Two-byte characters, found by is_lead_byte, are copied as pairs, so their second byte is never
 * escaped or taken for a digit.
 */
#include "languages/parenthesised/parenthesised_data.h"

#include <algorithm>
#include <array>
#include <span>

#include "text/text_util.h"

namespace lbl {

namespace {

// The index is size over base, clamped to 0 to 19, so 0 and 1 both give '1'. Size 30 over base 10
// gives index 3, which is '3'.
constexpr std::string_view kMagnifications = "1123456789ABCDEFGHIO";
constexpr std::array kWideBarsA{3, 4, 6, 7};
constexpr std::array kWideBarsB{3, 4, 5, 6, 9, 12};
constexpr std::array kWideBarsC{3, 4, 5, 6, 7, 8};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The place of the wide bar in the list, -1 when it is not there.
int place_in(std::span<const int> list, int wide_bar) {
  auto at = std::find(list.begin(), list.end(), wide_bar);
  return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

// An empty entry, or one starting with '-', means the type has no code there.
bool cannot(std::string_view code) { return code.empty() || code[0] == '-'; }

}  // namespace

std::string escape_parentheses(std::string_view value) {
  std::string out;
  out.reserve(value.size() + 8);
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A lead byte that is the last byte is handled as a single character.
    if (is_lead_byte(value[i]) && i + 1 < value.size()) {
      out += value[i];
      out += value[++i];
      continue;
    }
    if (value[i] == '(' || value[i] == ')') out += "//";
    out += value[i];
  }
  return out;
}

std::string mark_counted(std::string_view value) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (is_lead_byte(value[i])) {
      ++i;
      continue;
    }
    if (is_digit(value[i])) return std::string(value.substr(0, i)) + "##" + std::string(value.substr(i));
  }
  return std::string(value);
}

char magnification_character(int size, int base) {
  const int m = base > 0 ? size / base : size;
  return kMagnifications[static_cast<std::size_t>(std::clamp(m, 0, static_cast<int>(kMagnifications.size()) - 1))];
}

bool uses_wide_bar_index(int code) { return (code >= 6 && code <= 9) || (code >= 12 && code <= 15); }

BarcodeFieldCode barcode_field_code(std::string_view bar_c, std::string_view bar_d, bool readable, int wide_bar,
                                    int bold_index) {
  BarcodeFieldCode result{0, bold_index};
  if (cannot(bar_c) && cannot(bar_d)) return result;
  // There is a readable line but no BarC code, so BarD draws the bars and the negative code asks
  // for a separate text line.
  if (readable && cannot(bar_c)) {
    result.code = -parse_int(bar_d);
    return result;
  }
  std::span<const int> list;
  if (readable) {
    result.code = parse_int(bar_c);
    list = kWideBarsA;
  } else {
    if (cannot(bar_d)) return result;
    result.code = parse_int(bar_d);
    // Any other BarD code keeps an empty list, so wide_index stays bold_index.
    if (result.code == 6 || result.code == 7) list = kWideBarsA;
    if (result.code == 8) list = kWideBarsB;
    if (result.code == 9) list = kWideBarsC;
  }
  if (list.empty()) return result;
  const int place = place_in(list, wide_bar);
  // A wide bar that is not in the list drops the code to 0, so the barcode goes as a picture. For
  // example, readable, BarC "7" and wide bar 6 give wide_index 2.
  if (place < 0) return BarcodeFieldCode{0, bold_index};
  result.wide_index = place;
  return result;
}

}  // namespace lbl
