#pragma once
// The semicolon-language printer types as shipped (types 20 to 22), a
// job over a buffer for it.

#include <memory>
#include <vector>

#include "config/config_source.h"
#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "languages/semicolon/semicolon_generator.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/language_job.h"
#include "tests/engine/languages/common/stub_renderer.h"

namespace lbl::test::semicolon {

constexpr int kSemicolon203 = 20;
constexpr int kSemicolon400 = 21;
constexpr int kSemicolonCode8 = 22;

// A 50 x 30 mm label (399 x 239 dots at 203 dpi) printed to a file.
struct SemicolonJobFixture : LanguageJob {
  explicit SemicolonJobFixture(int printer_type = kSemicolon203) : LanguageJob(printer_type) {}
};

}  // namespace lbl::test::semicolon
