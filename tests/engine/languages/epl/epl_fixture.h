#pragma once
// The EPL printer type as shipped (type 5, 203 dpi), and a job over a buffer
// for it: a 50 x 30 mm label (399 x 239 dots, gap 2 mm = 15 dots) printed to
// a file, so that every command ends in CR LF.

#include <memory>

#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "languages/epl/epl_generator.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/shipped_config.h"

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

struct EplJob {
  EplJob() {
    reset_to_new_label(label->header, label->layout);
    label->header.printer_type = kEpl203;
    label->header.width = 50.0f;
    label->header.height = 30.0f;
    label->header.gap = 2.0f;
    label->header.port = kPortFile;
  }

  const KeyedRecordFile& config = shipped_config();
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
