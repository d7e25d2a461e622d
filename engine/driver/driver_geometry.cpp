/*
 * Implements the driver dot conversions in single precision, truncating each step and clamping
 * values out of range.
 */
#include "driver/driver_geometry.h"

namespace lbl {

namespace {

// Truncation toward zero; values a label cannot hold (damaged files) are
// clamped instead of overflowing.
int truncate(float value) {
  constexpr float limit = 1.0e9f;
  // NaN fails value == value and becomes 0.
  if (!(value == value)) return 0;
  if (value > limit) return static_cast<int>(limit);
  if (value < -limit) return -static_cast<int>(limit);
  return static_cast<int>(value);
}

}  // namespace

int driver_resolution(int setting, int type_dots) {
  static constexpr int resolutions[] = {300, 400, 600, 1200, 2400};
  // Setting 3 gives 600; setting 0 or 6 keeps type_dots.
  return setting >= 1 && setting <= 5 ? resolutions[setting - 1] : type_dots;
}

int DriverGeometry::mm_to_dots(float mm) const {
  float dots = static_cast<float>(r_) * kInchesPerMm * mm;
  return truncate(dots);
}

int DriverGeometry::type_dots_to_mm(int dots) const {
  if (d_ <= 0) return 0;
  float per_mm = static_cast<float>(d_) * kInchesPerMm;
  return truncate(static_cast<float>(dots) / per_mm);
}

int DriverGeometry::pen_width(int thickness) const {
  if (d_ <= 0) return 1;
  // 64-bit so thickness times r cannot overflow; thickness 2, r 600, d 203 gives 1200 / 203 = 5.
  long long width = static_cast<long long>(thickness) * r_ / d_;
  if (width > 1000000) width = 1000000;
  return width < 1 ? 1 : static_cast<int>(width);
}

}  // namespace lbl
