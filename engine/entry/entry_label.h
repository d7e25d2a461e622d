#pragma once
// The label gridentry prepares records for: the label model, its input
// fields with their settings, and whether records carry "同號張數".

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"
#include "entry/input_fields.h"
#include "entry/option_files.h"
#include "entry/text_files.h"
#include "model/label_model.h"

namespace lbl::entry {

struct EntryLabel {
  std::string path;  // as it was given, in the file system's encoding
  std::unique_ptr<Label> label = std::make_unique<Label>();
  std::vector<int> objects;  // the input objects
  std::vector<InputField> fields;
  bool serial = false;
  // The label's field delimiter: jobprint splits the lines it is handed at it.
  char delimiter = ';';
  // A settings file that exists but cannot be used (its fields then take
  // their defaults).
  TextFileProblem settings_problem = TextFileProblem::kNone;

  // Data columns of a record: the input fields, "列印張數" and, with serial
  // numbers, "同號張數".
  int data_columns() const { return static_cast<int>(fields.size()) + (serial ? 2 : 1); }
  // The object's current value of input field i.
  std::string object_value(int i) const;
};

// Reads the label (configuration and model list in directory), finds its
// input fields and reads its settings file from directory. A label that
// cannot be read fails with kMsgLabelCannotOpen, one without input fields
// with kMsgLabelHasNoFields; both name the path.
Result<EntryLabel> load_entry_label(const std::string& path, const std::filesystem::path& directory);

// The option lines of every input field, read now (only modes 1 to 4 have
// an option file).
std::vector<std::vector<std::string>> read_all_option_lines(const std::vector<InputField>& fields,
                                                            const std::filesystem::path& directory);

// The cells the entry form starts with: each field's initial value, then
// "1" for each quantity.
std::vector<std::string> initial_cells(const EntryLabel& label, const std::filesystem::path& directory);

}  // namespace lbl::entry
