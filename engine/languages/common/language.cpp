/*
 * Builds generators from the language's factory and picks line ends: none through the driver, CR
 * LF to file, else the port's own.
 */
#include "languages/common/language.h"

#include "languages/common/generator.h"
#include "model/label_model.h"

namespace lbl {

std::unique_ptr<Generator> LanguageTraits::make_generator() const { return create ? create() : nullptr; }

std::string LanguageTraits::line_end(int port) const {
  if (prints_through_driver) return {};
  if (port == kPortFile) return "\r\n";
  return std::string(port_line_end);
}

}  // namespace lbl
