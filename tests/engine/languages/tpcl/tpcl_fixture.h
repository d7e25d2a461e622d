#pragma once
// The TPCL printer types as shipped (compiled from config/), and a job over
// a buffer for them.

#include <memory>
#include <string>

#include "config/config_source.h"
#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/shipped_config.h"

namespace lbl::test {

// Printer type numbers of the shipped configuration.
constexpr int kTpcl203 = 13;
constexpr int kTpcl300 = 14;
constexpr int kTpcl600 = 15;
constexpr int kTpcl2_203 = 16;

// Everything a TPCL generator needs: a 50 x 30 mm label (399 x 239 dots at
// 203 dpi, 8 dots are 1.0 mm) with a 2 mm gap, printed to a file, so that
// every command that takes one ends in CR LF.
struct TpclJob {
  explicit TpclJob(int printer_type = kTpcl203) {
    reset_to_new_label(label->header, label->layout);
    label->header.printer_type = printer_type;
    label->header.width = 50.0f;
    label->header.height = 30.0f;
    label->header.gap = 2.0f;
    label->header.port = kPortFile;
  }

  std::unique_ptr<Label> label = std::make_unique<Label>();
  JobGeometry geometry;
  BufferSink out;
  OutputSink* sink = nullptr;  // another sink instead of out
  ObjectRenderer render;
  int print_mode = 0;
  LanguageDialect dialect;
  std::string line_end = "\r\n";
  std::filesystem::path program_directory = std::filesystem::temp_directory_path();

  // On a port: no line ends.
  void to_port(int port = kPortCom1) {
    label->header.port = port;
    line_end.clear();
  }

  GeneratorContext context() {
    geometry = set_up_job(shipped_config(), label->header, label->layout, program_directory);
    geometry.line_end = line_end;
    return GeneratorContext{shipped_config(), *label, geometry, sink ? *sink : out, render, print_mode, dialect};
  }
};

// A bitmap of the given rows (each row as many bytes as the width needs).
inline Bitmap bitmap_of(int width, std::initializer_list<std::initializer_list<std::uint8_t>> rows) {
  Bitmap b;
  b.width = width;
  b.height = static_cast<int>(rows.size());
  b.stride = (width + 7) / 8;
  for (const auto& row : rows) b.bytes.insert(b.bytes.end(), row.begin(), row.end());
  return b;
}

}  // namespace lbl::test
