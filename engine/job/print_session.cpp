/*
 * Builds the JobRunner a print job runs on from a label, its configuration, the backends and
 * caller options. The two free functions derive the label's language and print mode from the
 * printer type in its header. The constructor fills JobSettings from the options and backends,
 * then hands settings, records, channel and renderer to the runner, which the session owns for its
 * whole life.
 */
#include "job/print_session.h"

#include "languages/language_registry.h"
#include "values/print_mode.h"

namespace lbl {

const LanguageTraits& label_language(const Label& label, const KeyedRecordFile& config) {
  return printer_type_language(config, label.header.printer_type);
}

int label_print_mode(const Label& label, const KeyedRecordFile& config) {
  // The mode is first decided from the label's objects and printer type, then adjusted by
  // job_print_mode from the header and whether the language has printer counters.
  int decided = decide_print_mode(label.objects, label.count, config, label.header.printer_type);
  return job_print_mode(decided, label.header, label_language(label, config).has_printer_counters);
}

PrintSession::PrintSession(const Label& label, const KeyedRecordFile& config, std::unique_ptr<RecordSource> records,
                           OutputSink& channel, PrintBackends backends, PrintSessionOptions options,
                           JobObserver* observer) {
  JobSettings settings;
  settings.multi = options.multi;
  // kPrintModeOfLabel (-1) means the caller left the mode open, so the label's own mode is
  // computed; any other value is used exactly as given.
  settings.print_mode = options.print_mode == PrintSessionOptions::kPrintModeOfLabel ? label_print_mode(label, config)
                                                                                     : options.print_mode;
  settings.program_directory = std::move(options.program_directory);
  settings.clock = std::move(options.clock);
  settings.wait = std::move(options.wait);
  settings.dialect = options.dialect;
  settings.driver_print = std::move(backends.driver_print);
  runner_ = std::make_unique<JobRunner>(label, config, std::move(records), channel, std::move(backends.render),
                                        std::move(settings), observer);
}

}  // namespace lbl
