#pragma once
// What the semicolon command language keeps for a job: its position units,
// the head offset and the pass being sent, and the conversions it sends
// lengths in.

#include <string>
#include <string_view>

#include "languages/common/job_geometry.h"

namespace lbl {

struct SemicolonJob {
  int across_unit = 1;  // dots per horizontal position unit
  int down_unit = 2;    // dots per vertical position unit
  int head_offset = 0;  // dots, never negative
  bool redraw = false;  // a repeat pass: the printer keeps the image, only changes are drawn
  bool whole_label = false;
  int quantity = 0;
  int file_setting = 0;  // printer setting 3: second value of ~^"FILE" and ~^"FEED"

  // Units and head offset of the job's resolution and sheet width; setting 0
  // is added to the head offset.
  static SemicolonJob for_sheet(const JobGeometry& geometry, int setting0);
};

// Lengths in thousandths of an inch: dots / dpi printed with three
// decimals, the point removed.
long dots_to_thousandths(int dots, int dpi);

// A value inside the language's double quotes: the language has no way to
// write a double quote there, so an ASCII one is left out (two-byte
// characters are kept whole).
std::string semicolon_quoted_value(std::string_view value);

}  // namespace lbl
