#pragma once
// The EPL printer type as shipped (type 5, 203 dpi), and a job over a buffer
// for it: a 50 x 30 mm label (399 x 239 dots, gap 2 mm = 15 dots) printed to
// a file, so that every command ends in CR LF.

#include <memory>

#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "languages/epl/epl_generator.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/language_job.h"

namespace lbl::test {

constexpr int kEpl203 = 5;

// A bitmap of the given rows, each `stride` bytes wide.
inline Bitmap bitmap_of(int width, std::initializer_list<std::initializer_list<std::uint8_t>> rows) {
  Bitmap b;
  b.width = width;
  b.height = static_cast<int>(rows.size());
  b.stride = (width + 7) / 8;
  for (auto row : rows) b.bytes.insert(b.bytes.end(), row.begin(), row.end());
  return b;
}

struct EplJob : LanguageJob {
  EplJob() : LanguageJob(kEpl203) {}
};

}  // namespace lbl::test
