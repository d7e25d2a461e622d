#pragma once
// The Easy Plug printer types as shipped (compiled from config/), and a job
// over a buffer for them.

#include <memory>
#include <string>

#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "languages/easyplug/easyplug_generator.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/shipped_config.h"

namespace lbl::test {

// Printer type numbers of the shipped configuration.
constexpr int kEasyPlug203 = 17;
constexpr int kEasyPlug300 = 18;

// Everything the Easy Plug generator needs: a 100 x 60 mm label (799 x 479
// dots at 203 dpi) printed to a file, so that every command ends in CR LF.
struct EasyPlugJob {
  explicit EasyPlugJob(int printer_type = kEasyPlug203) : config(shipped_config()) {
    reset_to_new_label(label->header, label->layout);
    label->header.printer_type = printer_type;
    label->header.width = 100.0f;
    label->header.height = 60.0f;
    label->header.gap = 2.0f;
    label->header.port = kPortFile;
  }

  const KeyedRecordFile& config;
  std::unique_ptr<Label> label = std::make_unique<Label>();
  JobGeometry geometry;
  BufferSink out;
  ObjectRenderer render;
  int print_mode = 0;
  std::string line_end = "\r\n";
  std::filesystem::path program_directory = std::filesystem::temp_directory_path();

  GeneratorContext context() {
    geometry = set_up_job(config, label->header, label->layout, program_directory);
    geometry.line_end = line_end;
    return GeneratorContext{config, *label, geometry, out, render, print_mode};
  }
};

}  // namespace lbl::test
