/*
 * Reads gridentry's text files whole under a byte limit set by the caller and sorts each failure
 * into one TextFileProblem. problem_message turns that problem into a message number, and
 * text_lines splits the accepted bytes into lines.
 */
#include "entry/text_files.h"

#include <system_error>

#include "base/file_io.h"
#include "entry/entry_string_ids.h"
#include "text/text_util.h"

namespace lbl::entry {

TextFile read_text_file(const std::filesystem::path& path, std::size_t max_bytes) {
  TextFile file;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    file.problem = TextFileProblem::kMissing;
    return file;
  }
  // One byte more than allowed tells an overlong file from one that fits.
  Result<std::string> bytes = read_file(path, max_bytes + 1);
  // The checks run in this order: unreadable, too large, empty, not Big5; only a file that passes
  // all of them keeps its bytes.
  if (!bytes) {
    file.problem = TextFileProblem::kMissing;
  } else if (bytes->size() > max_bytes) {
    file.problem = TextFileProblem::kTooLarge;
  } else if (bytes->empty()) {
    file.problem = TextFileProblem::kEmpty;
  } else if (!is_big5_text(*bytes)) {
    file.problem = TextFileProblem::kNotBig5;
  } else {
    file.bytes = std::move(*bytes);
  }
  return file;
}

int problem_message(TextFileProblem problem) {
  switch (problem) {
    case TextFileProblem::kMissing: return kMsgFileCannotOpen;
    case TextFileProblem::kTooLarge: return kMsgFileTooLarge;
    case TextFileProblem::kNotBig5: return kMsgFileNotBig5;
    case TextFileProblem::kEmpty:
    // kEmpty maps to 0 so that each reader chooses: record loading reports it, while an option
    // file simply has no choices.
    case TextFileProblem::kNone: return 0;
  }
  return 0;
}

std::vector<std::string> text_lines(std::string_view text) {
  std::vector<std::string> lines;
  for_each_line(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace lbl::entry
