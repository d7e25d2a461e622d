// gridentry's holding grid over 100,000 records: taking a record file,
// sorting by a field and writing the file back.

#include <benchmark/benchmark.h>

#include <string>

#include "entry/holding_grid.h"

namespace {

constexpr int kRecords = 100'000;

// Each line holds four ';'-ended fields and CRLF. Because 7919 shares no factor with 100,000,
// (i*7919)%kRecords hits every value once in scrambled order. For example, i=1 gives item7919 and
// i=2 gives item15838.
std::string record_file() {
  std::string bytes;
  for (int i = 0; i < kRecords; ++i)
    bytes += "item" + std::to_string((i * 7919) % kRecords) + ";code-" + std::to_string(i) + ";1;1;\r\n";
  return bytes;
}

void BM_LoadRecords(benchmark::State& state) {
  const std::string bytes = record_file();
  for (auto _ : state) {
    // Each iteration loads into a fresh grid, so the earlier rows do not accumulate.
    lbl::entry::HoldingGrid grid(4);
    benchmark::DoNotOptimize(grid.load_bytes(bytes));
  }
  // Counting records rather than iterations makes the report show records per second.
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_LoadRecords)->Unit(benchmark::kMillisecond);

void BM_SortRecords(benchmark::State& state) {
  const std::string bytes = record_file();
  for (auto _ : state) {
    // Building and loading the grid are left out of the time; only sort(0) is measured.
    state.PauseTiming();
    lbl::entry::HoldingGrid grid(4);
    grid.load_bytes(bytes);
    state.ResumeTiming();
    grid.sort(0);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_SortRecords)->Unit(benchmark::kMillisecond);

void BM_SaveRecords(benchmark::State& state) {
  lbl::entry::HoldingGrid grid(4);
  // Loaded once outside the loop, since file_bytes only reads the grid.
  grid.load_bytes(record_file());
  for (auto _ : state) benchmark::DoNotOptimize(grid.file_bytes());
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_SaveRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
