// Whole print jobs: a label and records from the input, printed through the
// generator of a shipped printer type (TSPL and ZPL at every resolution) with
// the rendering library drawing what the printer cannot. The first byte picks
// the printer type; "\n\n\n" separates the label from the records.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "config/config_source.h"
#include "job/print_session.h"
#include "languages/language_registry.h"
#include "model/label_file.h"
#include "rasterlib/render/engine_renderer.h"
#include "records/record_lines.h"

namespace {

const lbl::KeyedRecordFile& shipped_config() {
  static const lbl::KeyedRecordFile config = [] {
    lbl::Result<lbl::ConfigSource> source = lbl::read_config_source(SOURCE_DIR "/config");
    if (!source) std::abort();
    lbl::Result<std::string> bytes = lbl::compile_config(*source);
    if (!bytes) std::abort();
    return lbl::KeyedRecordFile::from_bytes(*bytes);
  }();
  return config;
}

// Printer types of the shipped configuration whose language has a generator.
std::vector<int> printable_types() {
  std::vector<int> types;
  for (int type = 0; type < 40; ++type)
    if (lbl::printer_type_language(shipped_config(), type).has_generator()) types.push_back(type);
  return types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  static const std::vector<int> types = printable_types();
  static const std::filesystem::path directory = std::filesystem::temp_directory_path();
  if (size < 2 || types.empty()) return 0;
  const int type = types[data[0] % types.size()];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t cut = rest.find("\n\n\n");
  std::string_view label_text = rest.substr(0, cut);
  std::string_view records_text = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 3);

  static auto label = std::make_unique<lbl::Label>();
  if (lbl::parse_label_text(
          label_text, [&](std::string_view) { return type; }, *label) != lbl::kLabelRead)
    return 0;
  // Small sheets and quantities keep every input quick; the numbers the
  // reader lets through are what matters.
  label->layout[lbl::SheetLayout::kAcross] %= 4;
  label->layout[lbl::SheetLayout::kDown] %= 4;
  const std::vector<int> inputs = lbl::input_list(label->objects, label->count);
  std::vector<lbl::Record> records = lbl::parse_record_file(records_text, ';', label->objects, inputs, 2);
  if (records.size() > 8) records.resize(8);
  for (lbl::Record& record : records) {
    record.quantity %= 4;
    record.same_number %= 3;
  }
  {
    const int port = lbl::kPortFile;  // status queries of ports are the simulated printer's tests
    label->header.port = port;
    lbl::BufferSink out;
    lbl::PrintSessionOptions options;
    options.program_directory = directory;
    options.clock = lbl::fixed_clock(lbl::LocalTime{});
    lbl::raster::RenderContext render;
    render.directory = directory;
    render.printer_type = type;
    lbl::PrintSession session(*label, shipped_config(), std::make_unique<lbl::ListRecordSource>(records), out,
                              lbl::PrintBackends{lbl::raster::engine_object_renderer(render), {}}, std::move(options));
    lbl::JobRunner& runner = session.runner();
    runner.start();
    runner.run();
    runner.finish();
  }
  return 0;
}
