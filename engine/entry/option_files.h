#pragma once
// Option files: the choices of an input field, one per line; for fields
// chosen by index (mode 4) each line is an index, ";", the value and maybe
// more ";" parts. Typed texts of an editable choice (mode 1) join the list,
// which is saved back.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "entry/input_fields.h"
#include "entry/text_files.h"

namespace lbl::entry {

struct OptionLines {
  std::vector<std::string> lines;
  TextFileProblem problem = TextFileProblem::kNone;
};

// The lines of an option file; a missing, overlong or foreign file gives no
// lines and says why. An empty file is simply one without choices.
OptionLines read_option_file(const std::filesystem::path& path);

// What the drop-down lists: the lines, in mode 4 each cut at its first ";".
std::vector<std::string> choices_for(InputMode mode, const std::vector<std::string>& lines);

// The value a field starts with: in modes 2 to 4 the first choice (empty
// without one), otherwise the object's current value.
std::string initial_value(InputMode mode, const std::vector<std::string>& lines, std::string_view object_value);

// Mode 4: the value of the first line that begins with index (compared over
// the index's length): the text after its first ";" up to the next. Empty for
// an empty index, a missing line or a line without ";".
std::string index_value(const std::vector<std::string>& lines, std::string_view index);

// The position of the first choice that begins with text; 0 when none does
// (the drop-down then shows the first choice).
int first_choice_beginning_with(const std::vector<std::string>& choices, std::string_view text);

// Mode 1, when the typed text is committed: trailing blanks are cut; a text
// ending in "*" takes the first choice that begins with the text before it
// (unchanged when none does); any other new, non-empty text joins the
// choices.
struct CommittedText {
  std::string text;
  bool added = false;
};
CommittedText commit_typed_text(std::string_view typed, std::vector<std::string>& choices);

// The option file's bytes for a list of choices: one per line, CR LF.
std::string option_file_bytes(const std::vector<std::string>& choices);
Status save_option_file(const std::filesystem::path& path, const std::vector<std::string>& choices);

}  // namespace lbl::entry
