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
#include "tests/engine/languages/common/shipped_config.h"
#include "tests/engine/languages/common/stub_renderer.h"

namespace lbl::test::paren {

constexpr int kParen203 = 19;

// A 50 x 30 mm label (399 x 239 dots) printed to a file.
struct ParenJob {
  ParenJob() {
    reset_to_new_label(label->header, label->layout);
    label->header.printer_type = kParen203;
    label->header.width = 50.0f;
    label->header.height = 30.0f;
    label->header.gap = 2.0f;
    label->header.port = kPortFile;
  }

  const KeyedRecordFile& config = shipped_config();
  std::unique_ptr<Label> label = std::make_unique<Label>();
  JobGeometry geometry;
  BufferSink out;
  OutputSink* sink = nullptr;  // another sink instead of out
  ObjectRenderer render;
  int print_mode = 0;
  std::string line_end = "\r\n";

  GeneratorContext context() {
    geometry = set_up_job(config, label->header, label->layout, std::filesystem::temp_directory_path());
    geometry.line_end = line_end;
    return GeneratorContext{config, *label, geometry, sink ? *sink : out, render, print_mode};
  }
};

}  // namespace lbl::test::paren
