/*
 * Sets a job's position units and head offset from the sheet's resolution and width, and converts
 * lengths and quoted values into the form the semicolon commands take.
 */
#include "languages/semicolon/semicolon_job.h"

#include <algorithm>

#include "text/text_util.h"

namespace lbl {

SemicolonJob SemicolonJob::for_sheet(const JobGeometry& geometry, int setting0) {
  SemicolonJob job;
  // Worked in long long and clamped at 0: an 800-dot sheet at 203 dpi with setting 0 gives (1196 -
  // 800) / 2 = 198.
  const long long offset = geometry.dpi == 400 ? (1600LL - geometry.sheet_width_dots) / 4 + setting0
                                               : (1196LL - geometry.sheet_width_dots) / 2 + setting0;
  job.across_unit = geometry.dpi == 400 ? 2 : 1;
  job.down_unit = geometry.dpi == 400 ? 4 : 2;
  job.head_offset = static_cast<int>(std::clamp(offset, 0LL, 1'000'000'000LL));
  return job;
}

long dots_to_thousandths(int dots, int dpi) {
  if (dpi == 0) return 0;
  std::string digits;
  // 406 dots at 203 dpi prints as "2.000" and goes as 2000; dpi 0 gives 0.
  for (char c : format_fixed(static_cast<double>(dots) / dpi, 3))
    if (c != '.') digits += c;
  return parse_int(digits);
}

std::string semicolon_quoted_value(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A lead byte takes the next byte with it, so a trail byte equal to '"' is kept; a lead byte
    // at the end is treated alone.
    if (is_lead_byte(value[i]) && i + 1 < value.size()) {
      out += value[i];
      out += value[++i];
    } else if (value[i] != '"') {
      out += value[i];
    }
  }
  return out;
}

}  // namespace lbl
