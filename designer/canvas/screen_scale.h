#pragma once
// Label dots and window pixels of the drawing window. The rulers take the
// first 20 rows and columns; the label's top-left corner is drawn at pixel
// (21, 21) when nothing is scrolled. A length of d dots is d * zoom / 10
// pixels (zoom 2 to 10).

#include <algorithm>

namespace lbl::design {

constexpr int kMinZoom = 2;
constexpr int kMaxZoom = 10;
constexpr int kRulerSize = 20;
constexpr int kLabelOrigin = 21;  // pixel of the label's top-left corner

inline int clamp_zoom(int zoom) { return std::clamp(zoom, kMinZoom, kMaxZoom); }

// Dots to pixels (truncated towards zero, as the label's own sizes are).
inline int dots_to_pixels(long long dots, int zoom) { return static_cast<int>(dots * clamp_zoom(zoom) / 10); }
// Pixels to dots.
inline int pixels_to_dots(long long pixels, int zoom) { return static_cast<int>(pixels * 10 / clamp_zoom(zoom)); }

// The label point (dots) under a window pixel coordinate along one axis.
inline int label_dots_at(int pixel, int scroll, int zoom) {
  return pixels_to_dots(pixel - kLabelOrigin + dots_to_pixels(scroll, zoom), zoom);
}

// The window pixel coordinate of a label position along one axis.
inline int pixel_of(int dots, int scroll, int zoom) {
  return kLabelOrigin + dots_to_pixels(dots, zoom) - dots_to_pixels(scroll, zoom);
}

}  // namespace lbl::design
