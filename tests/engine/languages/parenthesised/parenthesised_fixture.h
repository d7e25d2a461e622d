#pragma once
// The parenthesised-language printer type as shipped (type 19, 203 dpi), a
// job over a buffer for it.

#include <memory>
#include <vector>

#include "config/config_source.h"
#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "languages/parenthesised/parenthesised_generator.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/language_job.h"
#include "tests/engine/languages/common/stub_renderer.h"

namespace lbl::test::paren {

constexpr int kParen203 = 19;

// A 50 x 30 mm label (399 x 239 dots) printed to a file.
struct ParenJob : LanguageJob {
  ParenJob() : LanguageJob(kParen203) {}
};

}  // namespace lbl::test::paren
