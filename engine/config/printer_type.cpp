/*
 * Reads a printer type's "Kind" entry from the global section, trims blanks on both sides and
 * parses it as an int.
 */
#include "config/printer_type.h"

#include "text/text_util.h"

namespace lbl {

int printer_type_kind(const KeyedRecordFile& config, int printer_type) {
  std::string kind = trim_left(trim_right(config.value(kGlobalFirst, kGlobalLast, "Kind", printer_type)));
  if (kind.empty()) return -1;
  return parse_int(kind);
}

}  // namespace lbl
