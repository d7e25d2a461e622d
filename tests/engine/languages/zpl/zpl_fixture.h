#pragma once
// The ZPL printer types as shipped (compiled from config/), and a job over
// a buffer for them.

#include <memory>

#include "config/config_source.h"
#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "languages/zpl/zpl_generator.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/shipped_config.h"

namespace lbl::test {

// Printer type numbers of the shipped configuration.
constexpr int kZpl203 = 2;
constexpr int kZpl300 = 3;
constexpr int kZpl600 = 4;

// Everything the ZPL generator needs: a 50 x 30 mm label (399 x 239 dots at
// 203 dpi) printed to a file, so that every command ends in CR LF.
struct ZplJob {
  explicit ZplJob(int printer_type = kZpl203, const KeyedRecordFile* cfg = nullptr)
      : config(cfg ? *cfg : shipped_config()) {
    reset_to_new_label(label->header, label->layout);
    label->header.printer_type = printer_type;
    label->header.width = 50.0f;
    label->header.height = 30.0f;
    label->header.gap = 2.0f;
    label->header.port = kPortFile;
    label->header.settings[9] = 1;  // no ^XB unless a test asks for it
  }

  const KeyedRecordFile& config;
  std::unique_ptr<Label> label = std::make_unique<Label>();
  JobGeometry geometry;
  BufferSink out;
  OutputSink* sink = nullptr;  // another sink instead of out
  ObjectRenderer render;
  int print_mode = 0;
  std::string line_end = "\r\n";
  std::filesystem::path program_directory = std::filesystem::temp_directory_path();

  GeneratorContext context() {
    geometry = set_up_job(config, label->header, label->layout, program_directory);
    geometry.line_end = line_end;
    return GeneratorContext{config, *label, geometry, sink ? *sink : out, render, print_mode};
  }
};

}  // namespace lbl::test
