/*
 * Maps a language code to its generator and to the per-language choices the runner needs: which
 * line end to append and whether to ask the printer's status. type_value reads the printer type's
 * section of the configuration and drops trailing blanks.
 */
#include "generator.h"

#include "text_util.h"
#include "tspl_generator.h"
#include "zpl_generator.h"

namespace lbl {

std::string GeneratorContext::type_value(std::string_view key, int item) const {
  return trim_right(config.value(type_first(), type_last(), key, item));
}

std::unique_ptr<Generator> make_generator(int language) {
  switch (language) {
    case 9: return std::make_unique<ZplGenerator>();
    case 10: return std::make_unique<TsplGenerator>();
    default: return nullptr;
  }
}

std::string line_end_for(int language, int port) {
  // Code 2 gets no line end even on the FILE port, so this test must come before the port check.
  if (language == 2) return {};
  if (port == kPortFile) return "\r\n";
  switch (language) {
    case 0: case 1: case 10: return "\r\n";
    case 4: return "\n";
    default: return {};
  }
}

bool language_has_status_query(int language) {
  return language != 2 && language != 6 && language != 11 && language >= 0 && language <= 12;
}

}  // namespace lbl
