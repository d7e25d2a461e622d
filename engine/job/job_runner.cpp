/*
 * Sends a print job as a state machine that step() advances one state at a time. kCompose takes
 * the next printable record, stores its values in the job's copy of the label and sends its first
 * pass. kDecide then either schedules a repeat pass or the next record, and kStatus asks a serial
 * printer whether it is ready before either. kBlank feeds a separator label, and kStop ends the
 * loop. run() loops step() while running_; pause, resume and abort only flip running_, finished_
 * and aborted_. start() must come before the first step and finish() after the last.
 */
#include "job/job_runner.h"

#include <utility>

#include "languages/language_registry.h"
#include "values/field_values.h"
#include "values/print_mode.h"
#include "values/sheet_values.h"

namespace lbl {

JobRunner::JobRunner(const Label& label, const KeyedRecordFile& config, std::vector<Record> records, OutputSink& out,
                     ObjectRenderer render, JobSettings settings, JobObserver* observer)
    : JobRunner(label, config, std::make_unique<ListRecordSource>(std::move(records)), out, std::move(render),
                std::move(settings), observer) {}

JobRunner::JobRunner(const Label& label, const KeyedRecordFile& config, std::unique_ptr<RecordSource> records,
                     OutputSink& out, ObjectRenderer render, JobSettings settings, JobObserver* observer)
    : label_(label),
      config_(config),
      records_(std::move(records)),
      out_(out),
      settings_(std::move(settings)),
      observer_(observer ? observer : &quiet_),
      language_(printer_type_language(config, label.header.printer_type)) {
  // generator_ may be null; every use below checks it, and can_print() relies on the same test.
  generator_ = language_.make_generator();
  mode_ = settings_.print_mode;
  // Whatever mode a caller decided, a printer without counters of its own
  // (or the printer driver, which prints pictures) gets every value counted.
  if (mode_ == kPrinterCounts && !language_.has_printer_counters) mode_ = kProgramCounts;
  inputs_ = input_list(label_.objects, label_.count);
  geometry_ = set_up_job(config_, label_.header, label_.layout, settings_.program_directory);
  geometry_.line_end = language_.line_end(label_.header.port);
  context_ = std::make_unique<GeneratorContext>(
      GeneratorContext{config_, label_, geometry_, out_, std::move(render), mode_, settings_.dialect});
  // With no wait given, the status loop retries with no pause between queries.
  if (!settings_.wait) settings_.wait = [](int) {};
  // A serial number the language sends as a picture cannot be counted by the
  // printer: such a label is counted by the program.
  if (mode_ == kPrinterCounts && generator_) {
    for (int i = 0; i < label_.count; ++i) {
      const LabelObject& o = label_.objects[i];
      // The link must name an object inside the label and not kNoLink before that object's serial
      // flag is read.
      bool linked_to_serial =
          o.link >= 0 && o.link < label_.count && o.link != kNoLink && label_.objects[o.link].serial_on;
      if ((o.serial_on || linked_to_serial) && generator_->sends_as_graphic(*context_, o)) {
        mode_ = kProgramCounts;
        context_->print_mode = mode_;
        break;
      }
    }
  }
}

JobRunner::~JobRunner() = default;

// Returns true at the first object that needs a picture: printer text drawn in reverse or sent as
// a graphic, a barcode sent as a graphic, or any other non-shape kind.
bool JobRunner::may_render() {
  if (!generator_) return language_.prints_through_driver;
  for (int i = 0; i < label_.count; ++i) {
    const LabelObject& o = label_.objects[i];
    if (o.is_shape()) continue;
    if (o.is(ObjectKind::PrinterText) && o.reverse == 0 && !generator_->sends_as_graphic(*context_, o)) continue;
    if (o.is(ObjectKind::Barcode) && !generator_->sends_as_graphic(*context_, o)) continue;
    return true;
  }
  return false;
}

bool JobRunner::is_serial_port() const { return label_.header.port == kPortCom1 || label_.header.port == kPortCom2; }

void JobRunner::start() {
  observer_->status_text(kStatusSending);
  if (generator_) generator_->start_job(*context_);
  state_ = kCompose;
  running_ = true;
}

void JobRunner::resume() {
  // Has no effect on a finished job or one already running.
  if (finished_ || running_) return;
  running_ = true;
  observer_->status_text(kStatusSending);
}

void JobRunner::run() {
  if (finished_) return;
  resume();
  while (running_ && step()) {}
}

void JobRunner::pause() {
  if (finished_) return;
  running_ = false;
  observer_->status_text(kStatusPaused);
}

void JobRunner::abort() {
  // A second abort returns here; an abort after the job stopped on its own still marks it aborted,
  // so completed() turns false.
  if (finished_ && aborted_) return;
  aborted_ = true;
  running_ = false;
  finished_ = true;
  send_end_text();
}

void JobRunner::send_end_text() {
  if (end_text_sent_ || language_.abort_text.empty()) return;
  end_text_sent_ = true;
  out_.write_text(language_.abort_text);
}

void JobRunner::finish() {
  if (generator_) generator_->end_job(*context_);
  // The language's stop text ends every job, aborted or not.
  send_end_text();
  // std::exchange empties end_driver_job before the call, so a second finish() does not end the
  // driver job again.
  if (settings_.end_driver_job) std::exchange(settings_.end_driver_job, nullptr)();
}

void JobRunner::send_pass(bool repeat) {
  observer_->data_progress(0);
  if (generator_) {
    // The third value is true only for the first pass of the first record sent; the fourth marks a
    // repeat pass.
    PassRequest pass{plan_.quantity, plan_.copies, records_sent_ == 0 && !repeat, repeat};
    generator_->send_pass(*context_, pass);
  }
  labels_of_record_ += plan_.quantity;
  labels_sent_ += plan_.quantity;
  observer_->data_progress(100);
}

void JobRunner::advance_serials() {
  if (int advance = plan_.serial_advance(mode_); advance > 0) advance_after_print(label_, advance);
}

void JobRunner::compose_and_send_first_pass() {
  // A record that asks for no labels sends nothing and is passed over.
  Record record;
  bool found = false;
  // Without multi, at most one record is taken; with it, refused and zero-quantity records are
  // skipped until one with labels turns up.
  while (!records_->at_end() && (settings_.multi || taken_ == 0)) {
    record = records_->take();
    ++taken_;
    if (!record.problem.empty()) {
      ++records_refused_;
      observer_->record_refused(taken_, record.problem);
      continue;
    }
    if (record.quantity > 0) {
      found = true;
      break;
    }
    observer_->record_passed_over(taken_, record.quantity);
  }
  // No printable record is left: the job stops without sending, and records_sent_ is unchanged.
  if (!found) {
    last_record_done_ = true;
    state_ = kStop;
    return;
  }
  store_record_values(label_.objects, inputs_, record.values);
  context_->print_mode = mode_;
  plan_ = plan_passes(record, mode_);
  passes_done_ = 0;
  blanks_ = 0;
  labels_of_record_ = 0;
  refresh_dates(label_.objects, label_.count, settings_.clock());
  resolve_links(label_.objects, label_.count);
  // The geometry is set up again only once, before the first record is sent, now from the label
  // holding that record's values.
  if (records_sent_ == 0) {
    geometry_ = set_up_job(config_, label_.header, label_.layout, settings_.program_directory);
    geometry_.line_end = language_.line_end(label_.header.port);
  }
  if (language_.prints_through_driver) {
    // The driver prints every group of the record as a page of one document
    // and advances the serials between pages; the last group's advance is ours.
    observer_->data_progress(0);
    // A missing driver_print counts as a failed print, and the job then ends marked aborted.
    bool printed = settings_.driver_print && settings_.driver_print(label_, mode_, plan_.passes, plan_.quantity);
    if (!printed) {
      aborted_ = true;
      state_ = kStop;
      return;
    }
    // Three pages of 2 labels count 6 labels for the record.
    labels_of_record_ = plan_.passes * plan_.quantity;
    labels_sent_ += labels_of_record_;
    if (mode_ == kProgramCounts) advance_after_print(label_, 1);
    observer_->data_progress(100);
  } else {
    send_pass(false);
    advance_serials();
  }
  ++records_sent_;
  if (settings_.multi && !records_->at_end()) {
    // total is at least 1 so the division never fails; 3 of 12 records taken shows 25.
    std::size_t total = std::max<std::size_t>(records_->size(), 1);
    observer_->record_progress(static_cast<int>(std::min<std::size_t>(100, taken_ * 100 / total)));
  } else {
    observer_->record_progress(100);
    last_record_done_ = true;
  }
  state_ = kDecide;
}

bool JobRunner::status_ready() {
  // The printer is asked only on COM1 or COM2, with a generator whose language has a status query.
  if (!is_serial_port() || !generator_ || !language_.has_status_query) return true;
  // The waiting text appears only on the first attempt of each status wait.
  if (attempts_ == 0) observer_->status_text(kStatusWaiting);
  PrinterStatus status = generator_->query_status(*context_);
  if (!status.ready && language_.status_holds_job) {
    observer_->printer_message(status.message);
    return false;
  }
  // A language whose answer never holds the job still shows the printer's
  // reason; it stays until the next answer that says something.
  if (!status.ready && !status.message.empty())
    observer_->printer_message(status.message);
  else if (status.ready)
    observer_->printer_message({});
  observer_->status_text(kStatusSending);
  return true;
}

bool JobRunner::step() {
  if (finished_) return false;
  switch (state_) {
    case kCompose: compose_and_send_first_pass(); return true;
    case kDecide:
      if (language_.prints_through_driver) {
        observer_->record_done(records_sent_, labels_of_record_);
        state_ = last_record_done_ ? kStop : kCompose;
        return true;
      }
      // Passes are counted only with a print mode above 0: a 3-pass plan goes Decide, RepeatDue,
      // Status, Repeat twice over before the record is done.
      if (mode_ > 0 && plan_.passes > 0) {
        ++passes_done_;
        observer_->pass_progress(passes_done_, plan_.passes);
        if (passes_done_ < plan_.passes) {
          attempts_ = 0;
          state_ = kRepeatDue;
          return true;
        }
      }
      observer_->record_done(records_sent_, labels_of_record_);
      if (last_record_done_) {
        state_ = kStop;
        return true;
      }
      next_state_ = kCompose;
      attempts_ = 0;
      state_ = kStatus;
      return true;
    case kRepeatDue:
      next_state_ = kRepeat;
      attempts_ = 0;
      state_ = kStatus;
      return true;
    case kRepeat:
      send_pass(true);
      advance_serials();
      state_ = kDecide;
      return true;
    case kStatus:
      // Not ready: the state stays kStatus, the attempt is counted and the loop waits 5 s; an
      // abort during the wait ends the loop.
      if (!status_ready()) {
        ++attempts_;
        settings_.wait(5000);
        return !aborted_;
      }
      // A blank label separates records: it follows a record's last pass,
      // never a pass that repeats the record, never the last record.
      if (settings_.multi && label_.header.blank_label == 1 && blanks_ == 0 && next_state_ == kCompose)
        state_ = kBlank;
      else
        state_ = next_state_;
      return true;
    case kBlank:
      if (generator_) generator_->feed_blank(*context_);
      ++blanks_;
      state_ = kStatus;
      return true;
    case kStop:
      // Stopping is not aborting; the caller still calls finish() to send the close commands and
      // end text.
      finished_ = true;
      running_ = false;
      return false;
  }
  return false;
}

}  // namespace lbl
