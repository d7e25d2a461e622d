#pragma once
// Single and multi print of the record grid through the job runner window;
// used by the record grid window and by jobprint's hand-off, which drives the
// grid without showing it.

#include <QString>
#include <filesystem>
#include <functional>

#include "dialogs/job/job_environment.h"
#include "dialogs/job/job_runner_window.h"
#include "records/record_grid.h"

class QWidget;

namespace lbl {

struct GridPrintContext {
  const KeyedRecordFile& config;
  std::filesystem::path program_directory;
  int language_offset = 0;
  JobEnvironment environment;
  std::filesystem::path config_path = "vardel.doc";
  // The files the job reads (label, records): FILE output never replaces one.
  std::vector<std::filesystem::path> inputs{};
  // How the program prints the languages where programs differ.
  LanguageDialect dialect{};
  // Receives what a finished job did (records, labels, destination).
  std::function<void(const QString& summary)> report{};
};

// The edit area's values as one record; afterwards the edit area shows the
// objects' values (serial numbers advanced by the job).
JobOutcome print_edit_area(RecordGrid& grid, const GridPrintContext& context, QWidget* parent = nullptr);

// The rows from the current one to the last (the marked ones alone when any
// are marked). Nothing happens for an empty list: the result is then none.
std::optional<JobOutcome> print_rows(RecordGrid& grid, const GridPrintContext& context, QWidget* parent = nullptr);

}  // namespace lbl
