/*
 * Builds a record grid from the job configuration and the label, with the print mode and field
 * delimiter taken from them, then loads the record file into it. The grid's rows are printed
 * through print_rows with a context that carries the configuration, the paths and the print
 * runner's dialect. Summaries from the job are written to standard error.
 */
#include "apps/jobprint/handoff.h"

#include <QFile>
#include <cstdio>

#include "dialogs/grid/grid_print_jobs.h"
#include "i18n/string_table.h"
#include "languages/language_registry.h"
#include "records/record_grid.h"

namespace lbl {

std::optional<JobOutcome> hand_off_records(RunnerModel& model, const JobEnvironment& environment, QWidget* parent) {
  auto config = KeyedRecordFile::open(model.config_path);
  const int mode = grid_print_mode(model.label, *config);
  const char delimiter = record_delimiter(*config, model.label.header.delimiter);
  RecordGrid grid(model.label, mode, delimiter);
  // When the record file cannot be opened, the warning comes from the lblkit string table in the
  // model's language, and nothing is printed.
  if (!grid.load(model.record_path)) {
    StringTable strings = StringTable::load("lblkit");
    strings.set_offset(model.language_offset);
    environment.warn(parent, strings.text(kWarningTitle),
                     strings.format(kMsgRecordFileCannotOpen, QFile::decodeName(model.record_path.c_str())));
    return std::nullopt;
  }
  grid.select_row(0);
  GridPrintContext context{*config,
                           model.program_directory,
                           model.language_offset,
                           environment,
                           model.config_path,
                           {model.label_path, model.record_path},
                           program_dialect(PrintingProgram::kPrintRunner)};
  // No window of jobprint stays open after the job: what it did goes to
  // standard error, for whoever started it.
  context.report = [](const QString& summary) {
    // The summary is converted to the local 8-bit encoding so it reads correctly on the console.
    std::fprintf(stderr, "jobprint: %s\n", summary.toLocal8Bit().constData());
  };
  return print_rows(grid, context, parent);
}

}  // namespace lbl
