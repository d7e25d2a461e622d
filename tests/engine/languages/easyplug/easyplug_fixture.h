#pragma once
// The Easy Plug printer types as shipped (compiled from config/), and a job
// over a buffer for them.

#include <memory>
#include <string>

#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "languages/easyplug/easyplug_generator.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/language_job.h"

namespace lbl::test {

// Printer type numbers of the shipped configuration.
constexpr int kEasyPlug203 = 17;
constexpr int kEasyPlug300 = 18;

// Everything the Easy Plug generator needs: a 100 x 60 mm label (799 x 479
// dots at 203 dpi) printed to a file, so that every command ends in CR LF.
struct EasyPlugJob : LanguageJob {
  explicit EasyPlugJob(int printer_type = kEasyPlug203) : LanguageJob(printer_type, nullptr, 100.0f, 60.0f) {}
};

}  // namespace lbl::test
