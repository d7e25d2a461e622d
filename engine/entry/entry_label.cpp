/*
 * Loads a label for record entry and builds its entry form's starting cells. load_entry_label
 * reads the label and finds its input objects. It takes the delimiter from vardel.doc when that
 * file opens and builds the fields from the label's settings file. initial_cells pairs the option
 * lines, fields and object values by index.
 */
#include "entry/entry_label.h"

#include "entry/entry_record_line.h"
#include "entry/entry_string_ids.h"
#include "model/label_file.h"
#include "records/record_lines.h"
#include "text/text_util.h"

namespace lbl::entry {

std::string EntryLabel::object_value(int i) const {
  // i indexes fields and objects alike; field_text turns the object's value buffer into a string.
  return std::string(field_text(label->objects[objects[static_cast<std::size_t>(i)]].value));
}

Result<EntryLabel> load_entry_label(const std::string& path, const std::filesystem::path& directory) {
  EntryLabel entry;
  entry.path = path;
  if (read_label_file(path, directory / "vardel.doc", directory / "BP-PRINT.LST", *entry.label) != kLabelRead)
    return Failure{kMsgLabelCannotOpen, path, {}};
  LabelInputs inputs = find_label_inputs(*entry.label);
  if (inputs.objects.empty()) return Failure{kMsgLabelHasNoFields, path, {}};
  entry.objects = std::move(inputs.objects);
  entry.serial = inputs.serial;
  if (auto config = KeyedRecordFile::open(directory / "vardel.doc"))
    entry.delimiter = record_delimiter(*config, entry.label->header.delimiter);
  TextFile settings = read_text_file(directory / input_settings_name(path), kMaxOptionFileBytes);
  // A missing or empty settings file is normal; only other problems are kept in settings_problem.
  if (settings.problem != TextFileProblem::kMissing && settings.problem != TextFileProblem::kEmpty)
    entry.settings_problem = settings.problem;
  entry.fields =
      input_fields_from_settings(text_lines(settings.bytes), *entry.label, entry.objects, label_base_name(path));
  return entry;
}

std::vector<std::vector<std::string>> read_all_option_lines(const std::vector<InputField>& fields,
                                                            const std::filesystem::path& directory) {
  std::vector<std::vector<std::string>> lines;
  for (const InputField& field : fields)
    lines.push_back(field.has_choices() ? read_option_file(directory / field.option_file).lines
                                        : std::vector<std::string>{});
  return lines;
}

std::vector<std::string> initial_cells(const EntryLabel& label, const std::filesystem::path& directory) {
  std::vector<std::vector<std::string>> options = read_all_option_lines(label.fields, directory);
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < label.fields.size(); ++i)
    cells.push_back(
        cell_text(initial_value(label.fields[i].mode, options[i], label.object_value(static_cast<int>(i)))));
  // The quantity cells follow the fields, as data_columns counts them.
  cells.emplace_back("1");
  if (label.serial) cells.emplace_back("1");
  return cells;
}

}  // namespace lbl::entry
