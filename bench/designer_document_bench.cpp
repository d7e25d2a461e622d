// The designer's document: opening a label of 200 objects (read, every value
// renewed, every object drawn) and one step of a drag of a group.
//
//   QT_QPA_PLATFORM=offscreen build/bench/designer_document_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <filesystem>

#include "designer_bench_suite.h"
#include "document/label_document.h"

namespace {

using namespace lbl;
using namespace lbl::design;
using lbl::design::bench::suite;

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
