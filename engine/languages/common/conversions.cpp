#include "languages/common/conversions.h"

#include <cmath>
#include <cstdio>

#include "text/text_util.h"

namespace lbl {

float dots_per_mm(int dpi) { return static_cast<float>(dpi) * 0.0393700787f; }

int mm_to_dots(float mm, int dpi) {
  float dots = dots_per_mm(dpi) * mm;
  // Damaged settings (any number a label stores) saturate instead of
  // overflowing; real lengths are far inside.
  constexpr float kLimit = 1.0e9f;
  if (!(dots > -kLimit)) return dots != dots ? 0 : -1'000'000'000;
  if (!(dots < kLimit)) return 1'000'000'000;
  return static_cast<int>(dots);
}

double dots_to_mm(int dots, int dpi) {
  float factor = dots_per_mm(dpi);
  return factor == 0.0f ? 0.0 : dots / static_cast<double>(factor);
}

int dots_to_tenth_mm(int tenth_dots, int dpi) { return static_cast<int>(dots_to_mm(tenth_dots, dpi)); }

namespace {

// A number printed with the given decimals, the point removed, read back.
int without_point(double value, int decimals) {
  std::string text = format_fixed(value, decimals);
  std::string digits;
  for (char c : text)
    if (c != '.') digits += c;
  return parse_int(digits);
}

}  // namespace

int dots_to_tenth_mm_rounded(int dots, int dpi) { return without_point(dots_to_mm(dots, dpi), 1); }

int dots_to_hundredths(int dots, int dpi) { return dpi == 0 ? 0 : without_point(static_cast<double>(dots) / dpi, 2); }

}  // namespace lbl
