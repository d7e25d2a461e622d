#pragma once
// The IPL printer types as shipped (compiled from config/), a job over a
// buffer for them, and the control characters of expected streams written
// by name.

#include <memory>
#include <string>
#include <string_view>

#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "languages/ipl/ipl_generator.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/language_job.h"

namespace lbl::test {

// Printer type numbers of the shipped configuration.
constexpr int kIpl203 = 8;
constexpr int kIpl300 = 9;
constexpr int kIpl406 = 10;

// An expected stream with its control characters written <STX>, <ETX>,
// <ESC>, <SI>, <US>, <RS>, <ETB>, <EOT>, <SOH>, <FF>, <ENQ>, and every line
// end written "|" (CR LF on the FILE channel).
inline std::string ipl_bytes(std::string_view text, std::string_view line_end = "\r\n") {
  static constexpr std::pair<std::string_view, char> kNames[] = {
      {"<STX>", 0x02}, {"<ETX>", 0x03}, {"<ESC>", 0x1B}, {"<SI>", 0x0F}, {"<US>", 0x1F}, {"<RS>", 0x1E},
      {"<ETB>", 0x17}, {"<EOT>", 0x04}, {"<SOH>", 0x01}, {"<FF>", 0x0C}, {"<ENQ>", 0x05}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '|') {
      out += line_end;
      ++i;
      continue;
    }
    bool named = false;
    for (auto [name, byte] : kNames) {
      if (text.substr(i, name.size()) == name) {
        out += byte;
        i += name.size();
        named = true;
        break;
      }
    }
    if (!named) out += text[i++];
  }
  return out;
}

// Everything the IPL generator needs: a 50 x 30 mm label (399 x 239 dots at
// 203 dpi) printed to a file, so that every command ends in CR LF.
struct IplJob : LanguageJob {
  explicit IplJob(int printer_type = kIpl203) : LanguageJob(printer_type) {}
};

}  // namespace lbl::test
