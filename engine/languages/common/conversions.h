#pragma once
// Unit conversions of the generators, with their single-precision rules.

namespace lbl {

// dots per millimetre of a resolution, in single precision
float dots_per_mm(int dpi);
int mm_to_dots(float mm, int dpi);
double dots_to_mm(int dots, int dpi);
int dots_to_tenth_mm(int tenth_dots, int dpi);
int dots_to_tenth_mm_rounded(int dots, int dpi);
int dots_to_hundredths(int dots, int dpi);

}  // namespace lbl
