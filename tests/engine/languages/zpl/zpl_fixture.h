#pragma once
// The ZPL printer types as shipped (compiled from config/), and a job over
// a buffer for them.

#include <memory>

#include "config/config_source.h"
#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "languages/zpl/zpl_generator.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/language_job.h"

namespace lbl::test {

// Printer type numbers of the shipped configuration.
constexpr int kZpl203 = 2;
constexpr int kZpl300 = 3;
constexpr int kZpl600 = 4;

// Everything the ZPL generator needs: a 50 x 30 mm label (399 x 239 dots at
// 203 dpi) printed to a file, so that every command ends in CR LF.
struct ZplJob : LanguageJob {
  explicit ZplJob(int printer_type = kZpl203, const KeyedRecordFile* cfg = nullptr) : LanguageJob(printer_type, cfg) {
    label->header.settings[9] = 1;  // no ^XB unless a test asks for it
  }
};

}  // namespace lbl::test
