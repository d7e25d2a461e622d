/*
 * Finds which label objects take typed values and builds their InputField settings, starting from
 * per-object defaults and overriding them with the ";"-separated parts of the input settings file,
 * where line i belongs to field i. The base name from label_base_name names both the settings file
 * and the default option files. The object indexes from find_label_inputs are what
 * input_fields_from_settings uses to read label.objects.
 */
#include "entry/input_fields.h"

#include <algorithm>

#include "text/text_util.h"

namespace lbl::entry {

LabelInputs find_label_inputs(const Label& label) {
  LabelInputs inputs;
  // A label count outside 0 to kMaxObjects is clamped before any object is read.
  const int count = std::clamp(label.count, 0, kMaxObjects);
  inputs.objects = input_list(label.objects, count);
  for (int i = 0; i < count; ++i) {
    const LabelObject& object = label.objects[i];
    if (object.serial_on != 0 && object.kind < static_cast<int>(ObjectKind::TextBlock) && object.date_time != 1)
      inputs.serial = true;
  }
  return inputs;
}

std::string label_base_name(std::string_view label_path) {
  // Both separators count, so "C:\lab/box.v1.lei" gives "box.v1"; only the last dot cuts, and a
  // name whose only dot comes first, such as ".lei", is kept whole.
  std::size_t slash = label_path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? label_path : label_path.substr(slash + 1);
  std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

std::string input_settings_name(std::string_view label_path) { return label_base_name(label_path) + ".tle"; }

InputField default_input_field(const LabelObject& object, std::string_view base_name, int index) {
  InputField field;
  field.name = std::string(cut_to_bytes(field_text(object.field_name), kMaxFieldNameBytes));
  // Base "box" and index 2 give "box2.inx"; the index is the field's position in the list, not the
  // object's.
  field.option_file = std::string(base_name) + std::to_string(index) + ".inx";
  return field;
}

namespace {

// The parts of a settings line, at most kMaxSettingsLineBytes of it.
std::vector<std::string> settings_parts(std::string_view line) {
  line = cut_to_bytes(line, kMaxSettingsLineBytes);
  std::vector<std::string> parts;
  std::size_t pos = 0;
  // Testing with <= lets an empty tail become a part: "a;;3;" gives "a", "", "3" and "", and an
  // empty line gives one empty part.
  while (pos <= line.size()) {
    std::size_t end = line.find(';', pos);
    if (end == std::string_view::npos) end = line.size();
    parts.emplace_back(line.substr(pos, end - pos));
    pos = end + 1;
  }
  return parts;
}

}  // namespace

std::vector<InputField> input_fields_from_settings(const std::vector<std::string>& settings_lines, const Label& label,
                                                   const std::vector<int>& objects, std::string_view base_name) {
  std::vector<InputField> fields;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // objects must hold valid indexes into label.objects, since they are used here without a
    // check.
    InputField field = default_input_field(label.objects[objects[i]], base_name, static_cast<int>(i));
    if (i < settings_lines.size()) {
      std::vector<std::string> parts = settings_parts(settings_lines[i]);
      auto part = [&](std::size_t n) -> const std::string* { return n < parts.size() ? &parts[n] : nullptr; };
      // A blank name keeps the object's field name.
      if (auto* name = part(0); name && !trim_right(*name).empty())
        field.name = std::string(cut_to_bytes(*name, kMaxFieldNameBytes));
      if (auto* mode = part(1)) {
        const int value = parse_int(*mode);
        // Any mode outside 0 to 4 falls back to direct entry; below, fixed is on only for the
        // value 1, and length is clamped to 0 to kMaxFixedLength.
        field.mode = value >= 0 && value <= 4 ? static_cast<InputMode>(value) : InputMode::kDirect;
      }
      if (auto* fixed = part(2)) field.fixed = parse_int(*fixed) == 1;
      if (auto* length = part(3)) field.length = std::clamp(parse_int(*length), 0, kMaxFixedLength);
      // The option file name is trimmed on the right before it is cut; a blank one keeps the
      // default name.
      if (auto* file = part(4); file && !trim_right(*file).empty())
        field.option_file = std::string(cut_to_bytes(trim_right(*file), kMaxOptionFileNameBytes));
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

}  // namespace lbl::entry
