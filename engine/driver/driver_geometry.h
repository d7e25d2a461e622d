#pragma once
// Dot arithmetic of printing through the printer driver (printer types whose
// generator number is 2). Label coordinates are dots of the printer type's
// resolution d (key DOT); the driver page has resolution r. Every dot value
// of the label passes through whole millimetres on its way from d to r, in
// single precision:
//   mm   = trunc(dots / (d × 0.039370078740157))
//   dots = trunc(r × 0.039370078740157 × mm)

namespace lbl {

constexpr float kInchesPerMm = 0.039370078740157f;

// Printer setting 2 chooses the page resolution: 1 to 5 give 300, 400, 600,
// 1200 and 2400 dots per inch; any other value keeps the type's own d.
int driver_resolution(int setting, int type_dots);

class DriverGeometry {
 public:
  DriverGeometry(int resolution, int type_dots) : r_(resolution), d_(type_dots) {}
  int resolution() const { return r_; }
  int type_dots() const { return d_; }

  // Millimetres to dots of resolution r.
  int mm_to_dots(float mm) const;
  // Dots of resolution d to whole millimetres.
  int type_dots_to_mm(int dots) const;
  // A length or position of the label in dots of r.
  int convert(int type_dots) const { return mm_to_dots(static_cast<float>(type_dots_to_mm(type_dots))); }
  // A line thickness scaled by r / d; at least one dot.
  int pen_width(int thickness) const;

 private:
  int r_;
  int d_;
};

}  // namespace lbl
