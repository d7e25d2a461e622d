/*
 * Reads the printer type's ADDR, FULL, SLASH and DOT values from the configuration file's global
 * section, using the defaults for missing keys.
 */
#include "document/design_environment.h"

#include "config/keyed_record_file.h"
#include "text/text_util.h"

namespace lbl::design {

PrinterGeometry printer_geometry(const DesignEnvironment& environment, int printer_type) {
  PrinterGeometry g;
  // A negative printer type returns the defaults without opening the file.
  if (printer_type < 0) return g;
  auto config = KeyedRecordFile::open(environment.config_path());
  auto number = [&](const char* key, int fallback) {
    std::string v = trim_right(config->value(kGlobalFirst, kGlobalLast, key, printer_type));
    return v.empty() ? fallback : parse_int(v);
  };
  // Only ADDR 1 gives rule 1; any other value gives 0.
  g.anchor_rule = number("ADDR", 0) == 1 ? 1 : 0;
  g.line_mode = number("FULL", 1);
  g.straight_lines_only = trim_right(config->value(kGlobalFirst, kGlobalLast, "SLASH", printer_type)).starts_with('1');
  const int dpi = number("DOT", 203);
  // A DOT of zero or less also falls back to 203.
  g.dots_per_inch = dpi > 0 ? dpi : 203;
  return g;
}

}  // namespace lbl::design
