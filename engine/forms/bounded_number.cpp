/*
 * Checks a typed number as one whole text after stripping blanks and tabs around it. is_decimal
 * checks the form first, and only then is the value parsed and compared with the range. A problem
 * report carries the parsed value when the failure is one of range.
 */
#include "forms/bounded_number.h"

#include <cctype>
#include <cmath>

#include "text/text_util.h"

namespace lbl {

namespace {

std::string_view strip(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Sign, digits, at most one point, at least one digit.
bool is_decimal(std::string_view text, bool allow_point) {
  std::size_t i = 0;
  // A single sign is allowed, and only at the start.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digit = false, point = false;
  for (; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isdigit(c)) {
      digit = true;
    } else if (c == '.' && allow_point && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // An empty text, a bare sign or a lone "." has no digit and is refused.
  return digit;
}

}  // namespace

NumberCheck check_decimal(std::string_view text, double minimum, double maximum) {
  text = strip(text);
  if (!is_decimal(text, true)) return {NumberProblem::kNotANumber, 0};
  const double value = parse_double(text);
  // Infinite or NaN results are reported as out of range.
  if (!std::isfinite(value) || value < minimum || value > maximum) return {NumberProblem::kOutOfRange, value};
  return {NumberProblem::kNone, value};
}

NumberCheck check_integer(std::string_view text, long long minimum, long long maximum) {
  text = strip(text);
  // Twelve characters at most, sign included, keeps the value well under 2^53, so the double holds
  // it exactly for the comparison.
  if (!is_decimal(text, false) || text.size() > 12) return {NumberProblem::kNotANumber, 0};
  const double value = parse_double(text);
  if (value < static_cast<double>(minimum) || value > static_cast<double>(maximum))
    return {NumberProblem::kOutOfRange, value};
  return {NumberProblem::kNone, value};
}

}  // namespace lbl
