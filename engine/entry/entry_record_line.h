#pragma once
// The texts of gridentry's cells and the record lines it hands to jobprint.
//
// A cell never holds ";", CR or LF: the holding grid's files separate cells
// with ";" and rows with line ends, so such a character would shift every
// later field of its line. Every text that reaches a cell (typed, picked,
// pasted, an object's value) passes cell_text, which puts a blank in their
// place; the print line does the same for the label's own delimiter.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "entry/input_fields.h"

namespace lbl::entry {

// The longest cell, in bytes.
constexpr std::size_t kMaxCellBytes = 255;

// The text as a cell holds it: ";", CR and LF (and NUL) become blanks; an
// overlong text is cut to kMaxCellBytes on a character boundary.
std::string cell_text(std::string_view text);

// The text of one input field in a record line: in mode 4 the value that
// belongs to the chosen index (empty without option lines or a matching
// line); with a fixed length in modes 0 and 1 exactly `length` bytes, cut on
// a character boundary and padded with blanks; otherwise the cell as it is.
std::string record_field_text(const InputField& field, std::string_view cell,
                              const std::vector<std::string>& option_lines);

// One record line: each input field's text, then the quantity cells as
// typed, each followed by the delimiter, then CR LF. cells holds the input
// fields' cells and then the quantity cells; option_lines one list per input
// field (only mode 4 reads it). The delimiter, CR and LF within a text
// become blanks, so that the fields never shift.
std::string entry_record_line(const std::vector<InputField>& fields,
                              const std::vector<std::vector<std::string>>& option_lines,
                              const std::vector<std::string>& cells, char delimiter = ';');

// The record file handed to jobprint.
constexpr const char* kPrintFileName = "aa.txt";

// Replaces the file with the lines (each already ending in CR LF).
Status write_print_file(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace lbl::entry
