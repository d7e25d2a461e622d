#pragma once
// Bounds that keep a bad object from asking for gigabytes.

namespace lbl::raster {

// No bitmap is larger than this many dots (8 MB at one bit per dot): more
// than a whole 600 dpi label of 200 mm by 200 mm.
inline constexpr long long kMaxBitmapDots = 64LL * 1024 * 1024;
inline constexpr int kMaxBitmapSide = 65535;

inline bool size_is_reasonable(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
         width * height <= kMaxBitmapDots;
}

}  // namespace lbl::raster
