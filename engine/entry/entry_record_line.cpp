/*
 * Builds the delimited record lines handed to jobprint from entry cells, and writes them to the
 * print file. cell_text cleans cells against ";". entry_record_line turns each field cell into its
 * record text and blanks the label's own delimiter and any line breaks. It then ends each cell
 * with the delimiter and the line with CR LF.
 */
#include "entry/entry_record_line.h"

#include "base/file_io.h"
#include "entry/option_files.h"
#include "text/text_util.h"

namespace lbl::entry {

namespace {

bool is_trail_byte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
}

std::string blank_out(std::string_view text, char delimiter) {
  std::string out(text);
  // A two-byte character is skipped whole, so its trail byte is never blanked; with delimiter '|'
  // (0x7C), such a trail byte stays.
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The trail byte of a two-byte character is part of the character; a
    // lead byte before anything that cannot follow it is a byte alone.
    if (is_lead_byte(out[i]) && i + 1 < out.size() && is_trail_byte(out[i + 1])) {
      ++i;
      continue;
    }
    if (out[i] == delimiter || out[i] == '\r' || out[i] == '\n' || out[i] == '\0') out[i] = ' ';
  }
  return out;
}

}  // namespace

std::string cell_text(std::string_view text) { return blank_out(cut_to_bytes(text, kMaxCellBytes), ';'); }

std::string record_field_text(const InputField& field, std::string_view cell,
                              const std::vector<std::string>& option_lines) {
  // Index-with-picture fields write the option index for the cell instead of its text.
  if (field.mode == InputMode::kIndexWithPicture) return index_value(option_lines, cell);
  if (!field.pads_to_length()) return std::string(cell);
  const auto length = static_cast<std::size_t>(field.length);
  std::string text(cut_to_bytes(cell, length));
  // Padded fields are cut to length bytes, then filled with spaces: length 5 turns "ab" into "ab
  // ".
  text.resize(length, ' ');
  return text;
}

std::string entry_record_line(const std::vector<InputField>& fields,
                              const std::vector<std::vector<std::string>>& option_lines,
                              const std::vector<std::string>& cells, char delimiter) {
  static const std::vector<std::string> kNoLines;
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    std::string text =
        i < fields.size() ? record_field_text(fields[i], cells[i], i < option_lines.size() ? option_lines[i] : kNoLines)
                          : cells[i];
    line += blank_out(text, delimiter);
    line += delimiter;
  }
  line += "\r\n";
  return line;
}

Status write_print_file(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  // Lines are joined as given; each already ends in CR LF.
  for (const std::string& line : lines) bytes += line;
  return save_file(path, bytes);
}

}  // namespace lbl::entry
