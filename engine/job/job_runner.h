#pragma once
// The send loop of a print job: one record or every record of a list, pass
// by pass, with the printer's status asked between sends on serial ports,
// blank separator labels, pause and abort. Plain engine code: the window (or
// the command line) shows what it reports and calls pause and abort; tests
// drive it with a fake wait and output.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/keyed_record_file.h"
#include "i18n/string_ids.h"
#include "job/pass_plan.h"
#include "languages/common/generator.h"
#include "languages/common/language.h"
#include "records/record_lines.h"
#include "values/date_time.h"

namespace lbl {

class JobObserver {
 public:
  virtual ~JobObserver() = default;
  virtual void status_text(int number) { (void)number; }
  virtual void printer_message(const std::string& message) { (void)message; }
  virtual void data_progress(int percent) { (void)percent; }
  virtual void record_progress(int percent) { (void)percent; }
  // A pass of a record counted by serial numbers (print mode above 0) is
  // out: passes_done of passes.
  virtual void pass_progress(int passes_done, int passes) {
    (void)passes_done;
    (void)passes;
  }
  // A record (counted from 1) that cannot be printed, and why; the job goes
  // on with the next one and does not count as completed.
  virtual void record_refused(std::size_t record, const std::string& problem) {
    (void)record;
    (void)problem;
  }
  // A well-formed record (counted from 1) whose quantity, 0 or less, asks
  // for no labels: it is passed over.
  virtual void record_passed_over(std::size_t record, int quantity) {
    (void)record;
    (void)quantity;
  }
  // A record and the labels it sent, once its last pass is out.
  virtual void record_done(int record, int labels) {
    (void)record;
    (void)labels;
  }
};

// Printing through the printer driver: one document for the current record's
// values, `pages` groups of labels, `copies` copies; it advances the serial
// numbers of the job's label between pages. False when it could not print or
// was aborted; the job then ends.
using DriverPrint = std::function<bool(Label& label, int print_mode, int pages, int copies)>;

struct JobSettings {
  bool multi = true;   // every record of the list, else the first one only
  int print_mode = 0;  // as the record grid decided it
  std::filesystem::path program_directory;
  Clock clock = system_clock();
  // Waits between status queries of a busy printer; returns early when the
  // job is aborted meanwhile.
  std::function<void(int ms)> wait;
  // Options of the program for the languages it prints.
  LanguageDialect dialect{};
  DriverPrint driver_print;              // for languages printed through the driver
  std::function<void()> end_driver_job;  // called by finish()
};

class JobRunner {
 public:
  enum State { kCompose = 1, kDecide = 2, kRepeat = 3, kRepeatDue = 4, kStatus = 100, kBlank = 200, kStop = 33 };

  // The job composes its values into its own copy of the label; the label
  // given is not written.
  JobRunner(const Label& label, const KeyedRecordFile& config, std::unique_ptr<RecordSource> records, OutputSink& out,
            ObjectRenderer render, JobSettings settings, JobObserver* observer = nullptr);
  JobRunner(const Label& label, const KeyedRecordFile& config, std::vector<Record> records, OutputSink& out,
            ObjectRenderer render, JobSettings settings, JobObserver* observer = nullptr);
  ~JobRunner();

  // Sends the channel's start commands; call once after the channel opened.
  void start();
  // Runs the loop until it stops, is paused or aborted.
  void run();
  // One step of the loop; false when the loop stops here.
  bool step();
  void pause();  // the loop ends at its next step; run() again continues
  // Continues after pause without looping: for callers that step the loop
  // themselves (the job runner window from its timer).
  void resume();
  void abort();  // stops the job; nothing more is sent but the language's end text
  // Sends the close commands and the language's end text (once, also after
  // an abort); the caller then closes the channel.
  void finish();

  State state() const { return state_; }
  bool finished() const { return finished_; }
  bool aborted() const { return aborted_; }
  bool running() const { return running_; }
  int records_sent() const { return records_sent_; }
  const LanguageTraits& language() const { return language_; }
  // The job's copy of the label: the last record's values, the serial
  // numbers advanced by what was printed.
  const Label& label() const { return label_; }
  int status_attempts() const { return attempts_; }
  int records_refused() const { return records_refused_; }
  // Labels the print commands sent so far asked for.
  long long labels_sent() const { return labels_sent_; }
  // The job may ask the renderer for a bitmap: the driver prints pictures,
  // and a generator sends as pictures what its printer cannot draw. False
  // only when every object is printer text, a shape or a barcode the printer
  // draws.
  bool may_render();
  // The label's language can print: it has a generator or prints through
  // the driver.
  bool can_print() const { return generator_ || language_.prints_through_driver; }
  // Every record was sent (and the job was not aborted).
  bool completed() const { return finished_ && !aborted_ && last_record_done_ && records_refused_ == 0 && can_print(); }

 private:
  void compose_and_send_first_pass();
  void send_pass(bool repeat);
  void advance_serials();
  bool status_ready();
  bool is_serial_port() const;
  void send_end_text();

  Label label_;
  const KeyedRecordFile& config_;
  std::unique_ptr<RecordSource> records_;
  OutputSink& out_;
  JobSettings settings_;
  JobObserver* observer_;
  JobObserver quiet_;
  std::unique_ptr<Generator> generator_;
  JobGeometry geometry_;
  std::unique_ptr<GeneratorContext> context_;
  std::vector<int> inputs_;

  State state_ = kCompose;
  State next_state_ = kCompose;
  bool running_ = false;
  bool finished_ = false;
  bool aborted_ = false;
  bool last_record_done_ = false;
  bool end_text_sent_ = false;
  const LanguageTraits& language_;
  int mode_ = 0;
  PassPlan plan_;
  std::size_t taken_ = 0;
  int records_sent_ = 0;
  int records_refused_ = 0;
  long long labels_sent_ = 0;
  int passes_done_ = 0;
  int attempts_ = 0;
  int blanks_ = 0;
  int labels_of_record_ = 0;
};

}  // namespace lbl
