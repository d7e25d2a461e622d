// The designer's document: opening a label of 200 objects (read, every value
// renewed, every object drawn) and one step of a drag of a group.
//
//   QT_QPA_PLATFORM=offscreen build/bench/designer_document_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <filesystem>

#include "document/label_document.h"
#include "document/object_templates.h"
#include "model/label_file.h"
#include "text/text_util.h"

namespace {

using namespace lbl;
using namespace lbl::design;

// A suite directory of its own with a label of 200 objects: texts, barcodes
// and boxes in turn.
struct BenchSuite {
  QTemporaryDir dir;
  DesignEnvironment environment;
  std::filesystem::path label;

  BenchSuite() {
    const std::filesystem::path path = dir.path().toStdString();
    for (const char* name : {"vardel.doc", "BP-PRINT.LST"})
      std::filesystem::copy_file(std::filesystem::path(SUITE_DIR) / name, path / name);
    environment.program_directory = path;
    label = path / "many.lei";
    Label l;
    reset_to_new_label(l.header, l.layout);
    set_field(l.header.model, "TSC TTP-244 PRO");
    for (int i = 0; i < kMaxObjects; ++i) {
      const int x = 10 + (i % 10) * 80, y = 10 + (i / 10) * 40;
      ObjectTemplate kind = i % 3 == 0   ? ObjectTemplate::Text
                            : i % 3 == 1 ? ObjectTemplate::Barcode
                                         : ObjectTemplate::Box;
      LabelObject o = make_object(kind, x, y);
      if (o.is_shape()) {
        o.x_end = x + 60;
        o.y_end = y + 30;
      }
      set_field(o.value, o.is_shape() ? "" : "ITEM-" + std::to_string(i));
      l.objects[l.count++] = o;
    }
    write_label_file(label, l.header, l.layout, l.objects, l.count);
  }
};

BenchSuite& suite() {
  static BenchSuite s;
  return s;
}

void open_label(benchmark::State& state) {
  LabelDocument document(suite().environment);
  for (auto _ : state) {
    int result = document.open(suite().label);
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(open_label)->Unit(benchmark::kMillisecond);

void drag_step(benchmark::State& state) {
  LabelDocument document(suite().environment);
  document.open(suite().label);
  document.select_all();
  int direction = 1;
  for (auto _ : state) {
    document.move_selection(direction, 0);
    direction = -direction;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(drag_step)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
