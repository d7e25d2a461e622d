// Interim rules until the engine's shared barcode rules land; only the types
// whose check characters the renderer computes itself are covered.
#include "check_characters.h"

#include <algorithm>

namespace lbl::raster {

namespace {

bool all_digits(std::string_view v) {
  return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Weights alternate from the first digit, starting with first_weight.
char mod10(std::string_view digits, int first_weight) {
  int sum = 0, w = first_weight;
  for (char c : digits) {
    sum += (c - '0') * w;
    w = (w == 3) ? 1 : 3;
  }
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

}  // namespace

std::string check_characters(int type, std::string_view value) {
  switch (type) {
    case 17:
      if (value.size() != 19 || !all_digits(value)) return {};
      return std::string(1, mod10(value, 3));
    case 22: {
      if (!all_digits(value)) return {};
      std::string v = (value.size() % 2 == 0) ? "0" + std::string(value) : std::string(value);
      return std::string(1, mod10(v, 3));
    }
    case 24:
    case 26: {
      if (value.size() != (type == 24 ? 9u : 11u) || !all_digits(value)) return {};
      int sum = 0;
      for (char c : value) sum += c - '0';
      return std::string(1, static_cast<char>('0' + (10 - sum % 10) % 10));
    }
    default:
      return {};
  }
}

}  // namespace lbl::raster
