// The per-label value work of a job over a label of 20 objects: links,
// serial advance and the printed form of every object.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "text/text_util.h"
#include "values/field_values.h"
#include "values/serial_number.h"

namespace {

// Gives the 20 objects overlapping settings chosen by index. Every third object, starting with 0,
// is kind 3 with font 18; every fourth has a serial; those with i % 5 == 1 take 9 characters from
// the object before them; and some get a template or a length rule. For example, object 0 is kind
// 3 with a serial, object 1 links to it, and object 5 gets a length rule of 12.
std::unique_ptr<lbl::Label> twenty_objects() {
  auto label = std::make_unique<lbl::Label>();
  for (int i = 0; i < 20; ++i) {
    lbl::LabelObject& o = label->objects[i];
    o.link = lbl::kNoLink;
    o.kind = i % 3 == 0 ? 3 : 0;
    o.font = o.kind == 3 ? 18 : 1;
    lbl::set_field(o.value, "ITEM-" + std::to_string(1000 + i) + " value text");
    if (i % 4 == 0) {
      o.serial_on = 1;
      o.serial_step = 1;
      o.window_start = 5;
      o.window_length = 4;
      o.zero_suppression = 1;
      lbl::set_field(o.serial_alphabet, "(0-9)");
    }
    if (i % 5 == 1) {
      o.link = i - 1;
      o.link_start = 0;
      o.link_position = 0;
      o.link_length = 9;
    }
    if (i % 7 == 2) lbl::set_field(o.template_, "\\04\\-?\?-\\\\");
    if (i % 6 == 5) {
      o.length_rule = 1;
      o.length = 12;
    }
  }
  // The loops in the benchmark run up to count, so it must match the number of objects filled in.
  label->count = 20;
  return label;
}

// Each iteration does one label's value work in job order: links first, then for each object a
// serial advance and the printed value. Objects stay modified between iterations, so serials keep
// counting up across the whole run. The prepared buffer is reused for every object, and the rate
// is counted per object, not per label.
void BM_PerLabelValues(benchmark::State& state) {
  auto label = twenty_objects();
  std::string prepared;
  lbl::SerialAlphabet digits("(0-9)");
  for (auto _ : state) {
    lbl::resolve_links(label->objects, label->count);
    for (int i = 0; i < label->count; ++i) {
      lbl::LabelObject& o = label->objects[i];
      if (o.serial_on) lbl::advance_serial(o, 1, digits);
      lbl::prepare_value(o, prepared);
      benchmark::DoNotOptimize(prepared.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * label->count);  // objects
}
BENCHMARK(BM_PerLabelValues);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
