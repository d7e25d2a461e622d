// Rendering speed: barcode, Windows-font text and PDF417 bitmaps per second.
// Fonts and encoders are set up once per process, before the timed loops.
//
//   QT_QPA_PLATFORM=offscreen build/suite/rasterlib_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "rasterlib/barcode/pdf417_drawing.h"
#include "rasterlib/render/object_renderer.h"
#include "text/text_util.h"

namespace {

using namespace lbl;
using namespace lbl::raster;

// Builds one barcode object for the benchmarks below. The type goes into font and
// readable_position is fixed at 1, so between captures only the type and the readable flag differ.
LabelObject barcode(int type, const char* value, bool readable) {
  LabelObject o{};
  o.link = kNoLink;
  o.kind = static_cast<int>(ObjectKind::Barcode);
  o.font = type;
  o.width = 4;
  o.narrow = 2;
  o.height = 80;
  o.readable = readable ? 1 : 0;
  o.readable_position = 1;
  set_field(o.value, value);
  return o;
}

// Renders the same object on every iteration with a default RenderContext. DoNotOptimize keeps the
// bitmap from being optimised away, and SetItemsProcessed makes the reported rate bitmaps per
// second. Only type 19 is given a template.
void code128(benchmark::State& state, int type, bool readable) {
  LabelObject o = barcode(type, "LBL-20240917", readable);
  if (type == 19) set_field(o.template_, "B4C8");
  for (auto _ : state) {
    auto bitmap = render_object_bitmap(o, RenderContext{});
    benchmark::DoNotOptimize(bitmap);
  }
  state.SetItemsProcessed(state.iterations());
}
// Four captures combine the two types with the readable line off and on, so the difference within
// each pair shows the cost of drawing the readable text.
BENCHMARK_CAPTURE(code128, automatic_bars, 18, false);
BENCHMARK_CAPTURE(code128, automatic_with_text, 18, true);
BENCHMARK_CAPTURE(code128, subset_plan_bars, 19, false);
BENCHMARK_CAPTURE(code128, subset_plan_with_text, 19, true);

void windows_text(benchmark::State& state) {
  LabelObject o{};
  o.link = kNoLink;
  o.kind = static_cast<int>(ObjectKind::WindowsText);
  o.width = 24;
  o.height = 48;
  set_field(o.font_name, "Liberation Sans");
  set_field(o.value, "Batch 2024-09 No. 17");  // 20 characters
  for (auto _ : state) {
    auto bitmap = render_object_bitmap(o, RenderContext{});
    benchmark::DoNotOptimize(bitmap);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(windows_text);

void pdf417(benchmark::State& state) {
  std::string data;
  // Appends numbered pieces until the text reaches 100 characters, then cuts it to exactly 100.
  // Pieces 0 to 9 are 8 characters each (80), and from 10 on they are 9, so piece 12 brings the
  // total to 107, which is cut back to 100.
  for (int i = 0; data.size() < 100; ++i) data += "Item " + std::to_string(i) + "; ";
  data.resize(100);
  Pdf417Geometry g;
  g.module_width = 2;
  g.row_height = 6;
  g.columns = 6;
  g.security = 2;
  for (auto _ : state) {
    auto bitmap = draw_pdf417(data, g);
    benchmark::DoNotOptimize(bitmap);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(pdf417);

}  // namespace

int main(int argc, char** argv) {
  // Forces the offscreen platform only when the variable is unset or empty, keeping any value the
  // caller chose. This must happen before QGuiApplication is constructed, because that is when the
  // platform is chosen.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  // Reads the benchmark library's own flags from the command line, such as its filter, before the
  // registered benchmarks run.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
