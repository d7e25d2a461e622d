#pragma once
// The TPCL printer types as shipped (compiled from config/), and a job over
// a buffer for them.

#include <memory>
#include <string>

#include "config/config_source.h"
#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/language_job.h"

namespace lbl::test {

// Printer type numbers of the shipped configuration.
constexpr int kTpcl203 = 13;
constexpr int kTpcl300 = 14;
constexpr int kTpcl600 = 15;
constexpr int kTpcl2_203 = 16;

// Everything a TPCL generator needs: a 50 x 30 mm label (399 x 239 dots at
// 203 dpi, 8 dots are 1.0 mm) with a 2 mm gap, printed to a file, so that
// every command that takes one ends in CR LF.
struct TpclJob : LanguageJob {
  explicit TpclJob(int printer_type = kTpcl203) : LanguageJob(printer_type) {}

  // On a port: no line ends.
  void to_port(int port = kPortCom1) {
    label->header.port = port;
    line_end.clear();
  }
};

// A bitmap of the given rows (each row as many bytes as the width needs).
inline Bitmap bitmap_of(int width, std::initializer_list<std::initializer_list<std::uint8_t>> rows) {
  Bitmap b;
  b.width = width;
  b.height = static_cast<int>(rows.size());
  b.stride = (width + 7) / 8;
  for (const auto& row : rows) b.bytes.insert(b.bytes.end(), row.begin(), row.end());
  return b;
}

}  // namespace lbl::test
