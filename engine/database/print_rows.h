#pragma once
// The print grid of the database front ends and what it hands to jobprint:
// one row per record to print, the cells of the print columns (the label's
// input fields, the print quantity and, with serial numbers, the
// same-number quantity); "aa.rec" gets one line per row, every cell followed
// by ";", ended by CR LF: the record-line layout jobprint reads with the ";"
// delimiter.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "database/job_settings.h"

namespace lbl::database {

constexpr const char* kRecordFileName = "aa.rec";

using PrintRow = std::vector<std::string>;

// The bound columns' database fields, in column order: what to read from the
// table.
std::vector<std::string> bound_fields(const JobSettings& settings);

// A print row from a record: bound columns take the record's values (in the
// order of bound_fields), unbound field columns their fixed value, unbound
// quantity columns "1".
PrintRow make_print_row(const JobSettings& settings, std::size_t field_count, const std::vector<std::string>& values);

// Which rows a print takes.
enum class PrintMode { kAll, kMarked, kSelected };
// kAll: from the current row to the last; kMarked: the marked rows;
// kSelected: the selected rows from top to bottom. Row numbers from 0.
std::vector<std::size_t> rows_to_print(PrintMode mode, std::size_t row_count, std::size_t current_row,
                                       const std::vector<bool>& marks, const std::vector<std::size_t>& selection);

// A cell that would shift the fields of its line: it holds the delimiter
// ";" or a line break. jobprint would read such a line with fields in the
// wrong columns, so the hand-off refuses it and names the cell.
struct CellProblem {
  std::size_t row = 0;     // from 0
  std::size_t column = 0;  // print column, from 0
};
std::optional<CellProblem> find_unwritable_cell(const std::vector<PrintRow>& rows,
                                                const std::vector<std::size_t>& taken);

std::string print_line(const PrintRow& row);
// The bytes of "aa.rec" for the taken rows, in the order given.
std::string record_file_text(const std::vector<PrintRow>& rows, const std::vector<std::size_t>& taken);
Status write_record_file(const std::filesystem::path& path, const std::vector<PrintRow>& rows,
                         const std::vector<std::size_t>& taken);

}  // namespace lbl::database
