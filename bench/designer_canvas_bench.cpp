// The designer's drawing window: a label of 200 objects opened and drawn at
// zoom 10 (onto an image, as the window paints), and the repaint after one
// step of a drag.
//
//   QT_QPA_PLATFORM=offscreen build/bench/designer_canvas_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "canvas/design_canvas.h"
#include "designer_bench_suite.h"

namespace {

using namespace lbl;
using namespace lbl::design;
using lbl::design::bench::suite;

constexpr int kWindowMargin = 60;  // rulers and work area around the label

QSize window_size(const DesignCanvas& canvas) {
  return {kWindowMargin + canvas.geometry().display_width, kWindowMargin + canvas.geometry().display_height};
}

void open_and_draw(benchmark::State& state) {
  LabelDocument document(suite().environment);
  DesignCanvas canvas(&document);
  QImage image;
  for (auto _ : state) {
    document.open(suite().label);
    canvas.reset_view();
    if (image.size() != window_size(canvas)) image = QImage(window_size(canvas), QImage::Format_RGB32);
    QPainter painter(&image);
    canvas.paint_to(painter, image.size());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(open_and_draw)->Unit(benchmark::kMillisecond);

void drag_repaint(benchmark::State& state) {
  LabelDocument document(suite().environment);
  document.open(suite().label);
  DesignCanvas canvas(&document);
  QImage image(window_size(canvas), QImage::Format_RGB32);
  document.select_object(0);
  int direction = 1;
  for (auto _ : state) {
    document.move_selection(direction, 0);
    direction = -direction;
    QPainter painter(&image);
    canvas.paint_to(painter, image.size());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(drag_repaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
