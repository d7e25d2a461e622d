/*
 * Reads an input field's option file into lines, turns them into drop-down choices and initial
 * values, looks up mode 4 values by index, and writes the list back after mode 1 adds a typed
 * text. Lines are kept whole in OptionLines. choices_for is the one place that cuts mode 4 lines
 * down to their index, and index_value reads the value part from the same whole lines.
 */
#include "entry/option_files.h"

#include "base/file_io.h"
#include "text/text_util.h"

namespace lbl::entry {

OptionLines read_option_file(const std::filesystem::path& path) {
  TextFile file = read_text_file(path, kMaxOptionFileBytes);
  OptionLines options;
  // An empty file returns before problem is copied, so it comes back with no lines and kNone.
  if (file.problem == TextFileProblem::kEmpty) return options;
  options.problem = file.problem;
  if (file.ok()) options.lines = text_lines(file.bytes);
  return options;
}

std::vector<std::string> choices_for(InputMode mode, const std::vector<std::string>& lines) {
  if (mode != InputMode::kIndexWithPicture) return lines;
  std::vector<std::string> indexes;
  indexes.reserve(lines.size());
  // A line "A1;apple;red" is listed as "A1"; a line with no ";" is listed whole.
  for (const std::string& line : lines) indexes.push_back(line.substr(0, line.find(';')));
  return indexes;
}

std::string initial_value(InputMode mode, const std::vector<std::string>& lines, std::string_view object_value) {
  if (static_cast<int>(mode) < static_cast<int>(InputMode::kChoice)) return std::string(object_value);
  if (lines.empty()) return {};
  // The first line is wrapped in a one-line list so that mode 4 cuts it at its ";" just as the
  // drop-down does.
  return choices_for(mode, {lines.front()}).front();
}

std::string index_value(const std::vector<std::string>& lines, std::string_view index) {
  if (index.empty()) return {};
  for (const std::string& line : lines) {
    // Only the start of the line is compared, so index "A" also matches "A10;pear" if that line
    // comes first; from "A1;apple;red" the value is "apple".
    if (line.compare(0, index.size(), index) != 0) continue;
    std::size_t start = line.find(';');
    if (start == std::string::npos) return {};
    std::size_t end = line.find(';', start + 1);
    return line.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
  }
  return {};
}

int first_choice_beginning_with(const std::vector<std::string>& choices, std::string_view text) {
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].compare(0, text.size(), text) == 0) return static_cast<int>(i);
  return 0;
}

CommittedText commit_typed_text(std::string_view typed, std::vector<std::string>& choices) {
  CommittedText result{trim_right(typed)};
  std::string& text = result.text;
  // "ap*" becomes the first choice starting with "ap", and a lone "*" takes the first choice of
  // any list, since every text starts with the empty prefix; neither case adds a choice.
  if (!text.empty() && text.back() == '*') {
    std::string_view prefix(text.data(), text.size() - 1);
    for (const std::string& choice : choices)
      if (choice.compare(0, prefix.size(), prefix) == 0) return CommittedText{choice};
    return result;
  }
  if (text.empty()) return result;
  // A text that is already listed is returned without adding a duplicate.
  for (const std::string& choice : choices)
    if (choice == text) return result;
  choices.push_back(text);
  result.added = true;
  return result;
}

std::string option_file_bytes(const std::vector<std::string>& choices) {
  std::string bytes;
  // An empty list gives an empty file.
  for (const std::string& choice : choices) bytes += choice + "\r\n";
  return bytes;
}

Status save_option_file(const std::filesystem::path& path, const std::vector<std::string>& choices) {
  return save_file(path, option_file_bytes(choices));
}

}  // namespace lbl::entry
