#pragma once
// A label's input fields as gridentry offers them: the objects whose values
// are typed per label, in object order, each with how its value is entered
// (its InputMode), an optional fixed length and the option file its choices
// come from, read from the label's input settings file (".tle") or given
// their defaults.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/label_model.h"

namespace lbl::entry {

enum class InputMode : int {
  kDirect = 0,             // free text in an edit box
  kDirectOrChoice = 1,     // editable drop-down; new texts join the option file
  kChoice = 2,             // drop-down of the option file only
  kChoiceWithPicture = 3,  // as kChoice; the chosen text names a picture
  kIndexWithPicture = 4,   // lines "index;value": the index is chosen, the value printed and pictured
};

// The name and option file buffers hold 19 bytes and their NUL.
constexpr std::size_t kMaxFieldNameBytes = 19;
constexpr std::size_t kMaxOptionFileNameBytes = 19;
// Fixed lengths beyond an object's value buffer make no sense.
constexpr int kMaxFixedLength = 120;
// Lines of the input settings file are read up to this many bytes.
constexpr std::size_t kMaxSettingsLineBytes = 255;

struct InputField {
  InputMode mode = InputMode::kDirect;
  bool fixed = false;  // sent with exactly `length` bytes (modes 0 and 1 only)
  int length = 0;
  std::string name;         // Big5
  std::string option_file;  // Big5 file name, in the current directory unless absolute
  bool operator==(const InputField&) const = default;

  bool has_choices() const { return mode != InputMode::kDirect; }
  bool has_picture() const { return mode == InputMode::kChoiceWithPicture || mode == InputMode::kIndexWithPicture; }
  // Only choices may be picked (modes 2 to 4).
  bool choice_only() const { return static_cast<int>(mode) >= static_cast<int>(InputMode::kChoice); }
  bool pads_to_length() const { return fixed && static_cast<int>(mode) <= 1; }
};

struct LabelInputs {
  std::vector<int> objects;  // the input objects' indexes, in object order
  bool serial = false;       // some object counts a serial number: records carry "同號張數"
};

// Input fields are the objects that are not multi-linked, not shapes, not
// date/time stamps and not fixed data. The serial flag: any text, PDF417,
// barcode or picture object with its serial on and no date/time stamp.
LabelInputs find_label_inputs(const Label& label);

// The label's base name: the file name without directory and extension.
std::string label_base_name(std::string_view label_path);
// The input settings file of a label: base name + ".tle".
std::string input_settings_name(std::string_view label_path);

// Defaults for field i (from 0): mode 0, not fixed, the object's field name,
// option file "<base><i>.inx".
InputField default_input_field(const LabelObject& object, std::string_view base_name, int index);

// The fields of the input objects from the settings file's lines "name;
// mode;fixed;length;option file"; missing lines and missing parts take the
// defaults, numbers out of range the nearest sensible value (a mode outside
// 0-4 is 0), overlong names are cut on a character boundary.
std::vector<InputField> input_fields_from_settings(const std::vector<std::string>& settings_lines, const Label& label,
                                                   const std::vector<int>& objects, std::string_view base_name);

}  // namespace lbl::entry
