/*
 * Decides, for a symbology given by its list index, whether typed data meets its character and
 * length rules, and which check characters belong to it. barcode_data_valid looks up the required
 * length in digit_length and sends index 20 to codabar_valid instead. check_digit repeats the
 * length test, then picks by index a weighted modulo-10 sum, a plain digit sum, the two Code 93
 * checks or a modulo-43 sum over the Code 39 alphabet. barcode_check joins the two results, and
 * the check text stays empty when the data fails. code93_expand and upce_to_upca_body turn data
 * into the form some of these sums are taken over.
 */
#include "values/barcode_rules.h"

#include <algorithm>

namespace lbl {

namespace {

bool all_digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Weights alternate 3 and 1 from the first digit. With "123" and first weight 3 the sum is
// 3+2+9=14, 14%10=4, so the check is '6'.
char mod10_check(std::string_view digits, int first_weight) {
  int sum = 0;
  int weight = first_weight;
  for (char c : digits) {
    sum += (c - '0') * weight;
    weight = weight == 3 ? 1 : 3;
  }
  // The outer %10 turns a remainder of 0 into check '0' rather than 10.
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// For "123" the sum is 6, so the check is '4'.
char digit_sum_check(std::string_view digits) {
  int sum = 0;
  for (char c : digits) sum += c - '0';
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

constexpr std::string_view kCode39Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
// The 43 native characters come first; positions 43 to 46 are the shift characters as
// code93_expand writes them. This gives the 47 symbols the Code 93 checks are taken modulo.
constexpr std::string_view kCode93Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%^#&*";

// Required length of the digits-only symbologies, 0 for any length, -1 for
// those that accept any character.
int digit_length(int list_index) {
  // One entry per list index 0 to 24, so the table must stay kBarcodeTypeCount long.
  static constexpr int lengths[kBarcodeTypeCount] = {7,  9,  12, 12, 14, 17, 11, 13, 16, 6, 8,  11, -1,
                                                     -1, 19, -1, -1, -1, 0,  0,  -1, 9,  0, 11, -1};
  // An index out of range counts as "any character", so check_digit skips its digit test and falls
  // to its empty default.
  return list_index >= 0 && list_index < kBarcodeTypeCount ? lengths[list_index] : -1;
}

bool codabar_valid(std::string_view data) {
  auto guard = [](char c) { return c >= 'a' && c <= 'd'; };
  // Both ends must be one of the lowercase letters a to d, and the data must be longer than three
  // characters.
  return data.size() > 3 && guard(data.front()) && guard(data.back());
}

std::string code93_checks(std::string_view value) {
  std::string expanded = code93_expand(value);
  // Weights run 1, 2, ... up to max_weight from the last character backwards, then start again at
  // 1. A character the alphabet does not hold adds 0.
  auto check = [](std::string_view text, int max_weight) {
    int sum = 0;
    int weight = 1;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
      std::size_t place = kCode93Alphabet.find(*it);
      sum += static_cast<int>(place == std::string_view::npos ? 0 : place) * weight;
      weight = weight == max_weight ? 1 : weight + 1;
    }
    return kCode93Alphabet[static_cast<std::size_t>(sum % 47)];
  };
  char c = check(expanded, 20);
  // The second check is taken over the text with the first check appended, so the two must be
  // computed in this order.
  char k = check(expanded + c, 15);
  return {c, k};
}

}  // namespace

// Lowercase letters become '*' plus the uppercase letter. Other characters become a shift
// character plus a letter, unless they are native. Tests run in order: lowercase, ':', the (/)
// group, then the (%) group.
std::string code93_expand(std::string_view value) {
  std::string out;
  out.reserve(value.size() * 2);
  for (char ch : value) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') {
      out += '*';
      out += static_cast<char>(c - 'a' + 'A');
      continue;
    }
    // (/) pairs: ! " # & ' ( ) * , :   (the native $ % + - . / stay)
    static constexpr std::string_view slash_chars = "!\"#$%&'()*+,-./";
    if (c == ':') {
      out += "&Z";
      continue;
    }
    std::size_t slash = slash_chars.find(static_cast<char>(c));
    // Native characters in this group, such as '$' or '/', fall through and are copied unchanged.
    // For the others the letter follows their position: '!' gives "&A" and '(' gives "&H".
    if (slash != std::string_view::npos &&
        kCode93Alphabet.substr(0, 43).find(static_cast<char>(c)) == std::string_view::npos) {
      out += '&';
      out += static_cast<char>('A' + slash);
      continue;
    }
    // (%) pairs
    static constexpr std::string_view percent_from = ";<=>?[\\]^_{|}~@`";
    static constexpr std::string_view percent_to = "FGHIJKLMNOPQRSVW";
    // percent_from and percent_to are paired by position, so ';' gives "#F".
    std::size_t percent = percent_from.find(static_cast<char>(c));
    if (percent != std::string_view::npos) {
      out += '#';
      out += percent_to[percent];
      continue;
    }
    // Digits, uppercase letters, space, the native symbols and any character outside the three
    // groups pass through unchanged.
    out += static_cast<char>(c);
  }
  return out;
}

std::string upce_to_upca_body(std::string_view d) {
  // Too short input gives an empty body.
  if (d.size() < 6) return {};
  std::string s(d.substr(0, 6));
  // The sixth digit chooses where the zeros go. "123450" gives "1200000345", "123453" gives
  // "1230000045" and "123456" gives "1234500006".
  switch (s[5]) {
    case '0': return s.substr(0, 2) + "00000" + s.substr(2, 3);
    case '1': return s.substr(0, 2) + "10000" + s.substr(2, 3);
    case '2': return s.substr(0, 2) + "20000" + s.substr(2, 3);
    case '3': return s.substr(0, 3) + "00000" + s.substr(3, 2);
    case '4': return s.substr(0, 4) + "00000" + s.substr(4, 1);
    default: return s.substr(0, 5) + "0000" + s.substr(5, 1);
  }
}

std::string check_digit(int list_index, std::string_view value) {
  int length = digit_length(list_index);
  if (length >= 0) {
    // Only symbologies with a digit rule are checked here. Those with -1 go on to their own case
    // whatever the characters are.
    if (!all_digits(value) || value.empty() || (length > 0 && static_cast<int>(value.size()) != length)) return {};
  }
  switch (list_index) {
    case 0:
    case 1:
    case 2: return {mod10_check(value.substr(0, 7), 3)};
    case 3:
    case 4:
    case 5: return {mod10_check(value.substr(0, 12), 1)};
    case 6:
    case 7:
    case 8: return {mod10_check(value.substr(0, 11), 3)};
    case 9:
    case 10:
    // The check is taken over the ten-digit UPC-A body, starting with weight 1, not over the six
    // digits.
    case 11: return {mod10_check(upce_to_upca_body(value.substr(0, 6)), 1)};
    case 14: return {mod10_check(value, 3)};
    case 17: return code93_checks(value);
    case 19: {
      // An even-length value gets a leading '0' so that the last digit ends up with weight 3. For
      // example, "12" becomes "012".
      std::string digits = value.size() % 2 == 0 ? "0" + std::string(value) : std::string(value);
      return {mod10_check(digits, 3)};
    }
    case 21:
    case 23: return {digit_sum_check(value)};
    case 24: {
      int sum = 0;
      for (char c : value) {
        std::size_t place = kCode39Alphabet.find(c);
        // A character outside the alphabet adds 43, which is 0 modulo 43.
        sum += place == std::string_view::npos ? 43 : static_cast<int>(place);
      }
      return {kCode39Alphabet[static_cast<std::size_t>(sum % 43)]};
    }
    default: return {};
  }
}

bool barcode_data_valid(std::string_view data, int list_index) {
  if (list_index < 0 || list_index >= kBarcodeTypeCount) return false;
  // Codabar data is judged by its guard letters only, not by digits or length.
  if (list_index == 20) return codabar_valid(data);
  int length = digit_length(list_index);
  // Symbologies that accept any character accept even empty data.
  if (length < 0) return true;
  if (!all_digits(data) || data.empty()) return false;
  return length == 0 || static_cast<int>(data.size()) == length;
}

bool barcode_check(int list_index, std::string_view data, std::string* check_text) {
  bool valid = barcode_data_valid(data, list_index);
  // The check text is written only when a place for it is given, and is emptied when the data
  // fails.
  if (check_text) *check_text = valid ? check_digit(list_index, data) : std::string();
  return valid;
}

}  // namespace lbl
