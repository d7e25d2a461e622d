#pragma once
// A job over a buffer for one printer type of the shipped configuration (or
// of a changed copy): a label of width x height mm with a 2 mm gap, printed
// to a file so that every command that takes one ends in CR LF. Each
// language's fixture names its printer types and starts from this.

#include <filesystem>
#include <memory>
#include <string>

#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/shipped_config.h"

namespace lbl::test {

struct LanguageJob {
  explicit LanguageJob(int printer_type, const KeyedRecordFile* cfg = nullptr, float width = 50.0f,
                       float height = 30.0f)
      : config(cfg ? *cfg : shipped_config()) {
    reset_to_new_label(label->header, label->layout);
    label->header.printer_type = printer_type;
    label->header.width = width;
    label->header.height = height;
    label->header.gap = 2.0f;
    label->header.port = kPortFile;
  }

  const KeyedRecordFile& config;
  std::unique_ptr<Label> label = std::make_unique<Label>();
  JobGeometry geometry;
  BufferSink out;
  OutputSink* sink = nullptr;  // another sink instead of out
  ObjectRenderer render;
  int print_mode = 0;
  LanguageDialect dialect;
  std::string line_end = "\r\n";
  std::filesystem::path program_directory = std::filesystem::temp_directory_path();

  GeneratorContext context() {
    geometry = set_up_job(config, label->header, label->layout, program_directory);
    geometry.line_end = line_end;
    return GeneratorContext{config, *label, geometry, sink ? *sink : out, render, print_mode, dialect};
  }
};

}  // namespace lbl::test
