/*
 * Turns job settings and table records into print rows and hands the chosen rows to jobprint as a
 * record file. make_print_row uses each record's values in the order bound_fields gives, so both
 * must see the same settings. rows_to_print picks row indices. find_unwritable_cell checks only
 * those rows, and it must pass before writing, because print_line adds the ";" after each cell
 * without escaping anything.
 */
#include "database/print_rows.h"

#include <algorithm>

#include "base/file_io.h"

namespace lbl::database {

std::vector<std::string> bound_fields(const JobSettings& settings) {
  std::vector<std::string> fields;
  for (const JobColumn& column : settings.columns)
    if (column.bound) fields.push_back(column.database_field);
  return fields;
}

// Bound columns use the values one by one, and a short record leaves its remaining bound cells
// empty. field_count splits the unbound columns: those before it take their fixed value, those at
// or after it take "1". Example: columns [bound, unbound, unbound], field_count 2 and values {"A"}
// give {"A", fixed_value, "1"}.
PrintRow make_print_row(const JobSettings& settings, std::size_t field_count, const std::vector<std::string>& values) {
  PrintRow row;
  std::size_t next_value = 0;
  for (std::size_t i = 0; i < settings.columns.size(); ++i) {
    const JobColumn& column = settings.columns[i];
    if (column.bound)
      row.push_back(next_value < values.size() ? values[next_value++] : std::string());
    else if (i < field_count)
      row.push_back(column.fixed_value);
    else
      row.emplace_back("1");
  }
  return row;
}

std::vector<std::size_t> rows_to_print(PrintMode mode, std::size_t row_count, std::size_t current_row,
                                       const std::vector<bool>& marks, const std::vector<std::size_t>& selection) {
  std::vector<std::size_t> taken;
  switch (mode) {
    case PrintMode::kAll:
      // A current_row at or past row_count yields no rows.
      for (std::size_t row = current_row; row < row_count; ++row) taken.push_back(row);
      break;
    case PrintMode::kMarked:
      // Rows beyond marks.size() count as unmarked.
      for (std::size_t row = 0; row < row_count && row < marks.size(); ++row)
        if (marks[row]) taken.push_back(row);
      break;
    case PrintMode::kSelected:
      for (std::size_t row : selection)
        if (row < row_count) taken.push_back(row);
      // Sorting and dropping duplicates gives top-to-bottom order; {4, 1, 4, 9} with 5 rows gives
      // {1, 4}.
      std::sort(taken.begin(), taken.end());
      taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
      break;
  }
  return taken;
}

std::optional<CellProblem> find_unwritable_cell(const std::vector<PrintRow>& rows,
                                                const std::vector<std::size_t>& taken) {
  // Every taken index must be below rows.size(). The first bad cell in taken order is returned.
  for (std::size_t row : taken)
    for (std::size_t column = 0; column < rows[row].size(); ++column)
      if (rows[row][column].find_first_of(";\r\n") != std::string::npos) return CellProblem{row, column};
  return std::nullopt;
}

std::string print_line(const PrintRow& row) {
  std::string line;
  for (const std::string& cell : row) {
    line += cell;
    line += ';';
  }
  line += "\r\n";
  return line;
}

std::string record_file_text(const std::vector<PrintRow>& rows, const std::vector<std::size_t>& taken) {
  std::string text;
  for (std::size_t row : taken) text += print_line(rows[row]);
  return text;
}

Status write_record_file(const std::filesystem::path& path, const std::vector<PrintRow>& rows,
                         const std::vector<std::size_t>& taken) {
  return save_file(path, record_file_text(rows, taken));
}

}  // namespace lbl::database
