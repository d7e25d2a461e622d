#pragma once
// The text files gridentry reads (option files, record files, input
// settings): read whole within a size bound and checked to be Big5 text, so
// that a missing, empty, overlong or foreign file is named to the user
// instead of filling cells with noise.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lbl::entry {

enum class TextFileProblem { kNone, kMissing, kEmpty, kTooLarge, kNotBig5 };

struct TextFile {
  std::string bytes;
  TextFileProblem problem = TextFileProblem::kNone;
  bool ok() const { return problem == TextFileProblem::kNone; }
};

// Option files and input settings hold a few hundred short lines.
constexpr std::size_t kMaxOptionFileBytes = 1 << 20;
// A record file of several hundred thousand records.
constexpr std::size_t kMaxRecordFileBytes = 256u << 20;

TextFile read_text_file(const std::filesystem::path& path, std::size_t max_bytes);

// The message that names the file for a problem (entry_string_ids.h); 0 for
// none. An empty file has no message of its own here: each reader decides.
int problem_message(TextFileProblem problem);

// The lines of a text: LF or CR LF end a line; a last line without a line end
// counts; a line end at the very end adds no empty line.
std::vector<std::string> text_lines(std::string_view text);

}  // namespace lbl::entry
