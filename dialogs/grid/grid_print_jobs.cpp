/*
 * Prints from the record grid through a job runner window. The edit area's values go as a single
 * record, or the grid's rows go as a multi print. Both paths build the job request from the grid
 * and the context and run the window. Any summary is passed to the report callback, and the
 * runner's label is handed back to the grid.
 */
#include "dialogs/grid/grid_print_jobs.h"

namespace lbl {

namespace {

JobOutcome run_window(RecordGrid& grid, std::unique_ptr<RecordSource> records, bool multi,
                      const GridPrintContext& context, QWidget* parent) {
  JobRequest request{grid.label(),
                     context.config,
                     std::move(records),
                     multi,
                     grid.print_mode(),
                     context.program_directory,
                     context.language_offset,
                     context.config_path,
                     context.inputs,
                     context.dialect};
  JobRunnerWindow window(std::move(request), context.environment, parent);
  JobOutcome outcome = window.run();
  if (context.report && !window.summary().isEmpty()) context.report(window.summary());
  // The label goes back to the grid only when the window made a runner.
  if (const JobRunner* runner = window.runner()) grid.keep_printed_values(runner->label());
  return outcome;
}

}  // namespace

JobOutcome print_edit_area(RecordGrid& grid, const GridPrintContext& context, QWidget* parent) {
  // The edit area's values are stored before the record is taken from it.
  grid.store_edit_values();
  auto records = std::make_unique<ListRecordSource>(std::vector<Record>{grid.edit_record()});
  JobOutcome outcome = run_window(grid, std::move(records), false, context, parent);
  grid.show_object_values();
  return outcome;
}

std::optional<JobOutcome> print_rows(RecordGrid& grid, const GridPrintContext& context, QWidget* parent) {
  if (grid.empty()) return std::nullopt;
  grid.prepare_multi_print();
  JobOutcome outcome = run_window(grid, std::make_unique<GridRecordSource>(grid), true, context, parent);
  grid.finish_multi_print();
  return outcome;
}

}  // namespace lbl
