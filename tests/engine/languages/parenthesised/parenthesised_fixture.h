#pragma once
// The parenthesised-language printer type as shipped (type 19, 203 dpi), a
// job over a buffer for it, and a stand-in renderer whose bitmaps the tests
// can write out by hand.

#include <memory>
#include <vector>

#include "config/config_source.h"
#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "languages/parenthesised/parenthesised_generator.h"
#include "tests/engine/label_builders.h"

namespace lbl::test::paren {

constexpr int kParen203 = 19;

inline const KeyedRecordFile& shipped_config() {
  static const KeyedRecordFile config = [] {
    Result<ConfigSource> source = read_config_source(std::string(SOURCE_DIR) + "/config");
    if (!source) ADD_FAILURE() << source.failure().reason;
    Result<std::string> bytes = compile_config(source ? *source : ConfigSource{});
    if (!bytes) ADD_FAILURE() << bytes.failure().reason;
    return KeyedRecordFile::from_bytes(bytes ? *bytes : std::string());
  }();
  return config;
}

// Every bitmap is `width` dots wide and 2 rows high: row 0 all 0xA5 bytes,
// row 1 all 0x3C bytes (padding bits included). The objects it was asked
// for are kept.
struct StubRenderer {
  int width = 16;
  std::shared_ptr<std::vector<LabelObject>> asked = std::make_shared<std::vector<LabelObject>>();

  ObjectRenderer renderer() const {
    return [width = width, asked = asked](const LabelObject& object) -> std::optional<Bitmap> {
      asked->push_back(object);
      Bitmap b(width, 2);
      for (int i = 0; i < b.stride; ++i) b.bytes[static_cast<std::size_t>(i)] = 0xA5;
      for (int i = 0; i < b.stride; ++i) b.bytes[static_cast<std::size_t>(b.stride + i)] = 0x3C;
      return b;
    };
  }
};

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
