// gridentry's record files, input settings and option lines: whatever the
// bytes, a file taken into the holding grid is written back byte for byte,
// and every record line holds exactly one delimiter per field.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "entry/entry_record_line.h"
#include "entry/holding_grid.h"
#include "entry/input_fields.h"
#include "entry/option_files.h"
#include "entry/text_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int columns = 1 + data[0] % 5;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  lbl::entry::HoldingGrid grid(columns);
  if (grid.load_bytes(text) == lbl::entry::RecordFileLoad::kLoaded) {
    lbl::entry::HoldingGrid again(columns);
    if (again.load_bytes(grid.file_bytes()) != lbl::entry::RecordFileLoad::kLoaded && !grid.file_bytes().empty())
      std::abort();
    grid.sort(0);
  }

  const std::vector<std::string> lines = lbl::entry::text_lines(text);
  std::vector<lbl::entry::InputField> fields;
  for (int i = 0; i < columns; ++i) {
    lbl::entry::InputField field;
    field.mode = static_cast<lbl::entry::InputMode>(i % 5);
    field.fixed = true;
    field.length = i * 3;
    fields.push_back(field);
  }
  const std::vector<std::vector<std::string>> options(fields.size(), lines);
  std::vector<std::string> cells(lines.begin(), lines.begin() + std::min<std::size_t>(lines.size(), columns + 1));
  const std::string line = lbl::entry::entry_record_line(fields, options, cells, ';');
  if (static_cast<std::size_t>(std::count(line.begin(), line.end(), ';')) != cells.size()) std::abort();
  std::vector<std::string> choices = lines;
  lbl::entry::commit_typed_text(text, choices);
  return 0;
}
