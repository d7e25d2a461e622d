/*
 * Copies a value byte by byte as field data and stops at the first control byte, field-end byte or
 * incomplete two-byte character, so the result is always a prefix of the value.
 */
#include "languages/common/field_data.h"

#include "text/text_util.h"

namespace lbl {

std::string field_data_before(std::string_view value, char field_end) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto byte = static_cast<unsigned char>(value[i]);
    if (is_lead_byte(value[i])) {
      // A trail byte of 0x40 or more is copied without the field-end test.
      if (i + 1 >= value.size() || static_cast<unsigned char>(value[i + 1]) < 0x40) break;
      out += value[i];
      out += value[++i];
      continue;
    }
    if (byte < 0x20 || value[i] == field_end) break;
    out += value[i];
  }
  return out;
}

}  // namespace lbl
