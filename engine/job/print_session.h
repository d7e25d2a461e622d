#pragma once
// One way to put a print job together, for every program that prints: the
// label's language and print mode, the job settings, the renderer for what
// the printer cannot draw, the driver for printer types without a command
// language, and the job runner over a record source and a channel.

#include <filesystem>
#include <functional>
#include <memory>

#include "config/keyed_record_file.h"
#include "job/job_runner.h"
#include "languages/common/language.h"
#include "model/bitmap.h"
#include "model/label_model.h"
#include "records/record_lines.h"
#include "values/date_time.h"

namespace lbl {

// The print mode of a job of the label: who counts its serial numbers, raised
// for labels printed in reverse and for printing through the driver.
int label_print_mode(const Label& label, const KeyedRecordFile& config);

// The language of the label's printer type.
const LanguageTraits& label_language(const Label& label, const KeyedRecordFile& config);

// What the engine does not draw itself: objects as bitmaps (the rendering
// library) and whole labels through the printer driver.
struct PrintBackends {
  ObjectRenderer render;
  DriverPrint driver_print;
};

struct PrintSessionOptions {
  std::filesystem::path program_directory;
  int print_mode = kPrintModeOfLabel;  // as the record grid decided it, else the label's
  bool multi = true;                   // every record, else the first one only
  Clock clock = system_clock();
  std::function<void(int ms)> wait;  // between status queries of a busy printer
  LanguageDialect dialect{};

  static constexpr int kPrintModeOfLabel = -1;
};

class PrintSession {
 public:
  PrintSession(const Label& label, const KeyedRecordFile& config, std::unique_ptr<RecordSource> records,
               OutputSink& channel, PrintBackends backends, PrintSessionOptions options,
               JobObserver* observer = nullptr);

  JobRunner& runner() { return *runner_; }

 private:
  std::unique_ptr<JobRunner> runner_;
};

}  // namespace lbl
