#pragma once
// The label file (.lei): one text file per label, CR LF line ends.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "model/label_model.h"

namespace lbl {

enum LabelReadResult : int {
  kLabelCannotOpen = 0,   // the file cannot be opened
  kLabelNotALabel = 1,    // the first byte is not 0x03, or the data cannot be held
  kLabelUnsupported = 2,  // the model is not in the model list
  kLabelRead = 100,
};

// Longest file that can be a label: 200 objects never come near it.
constexpr std::size_t kMaxLabelFileBytes = 1 << 20;

// The numbers a label may hold. A label beyond them is refused as data that
// is not correct (kLabelNotALabel), so that no sum or product formed from
// them while printing can overflow.
constexpr double kMaxLabelMillimetres = 10000;  // label width and height, gap
constexpr int kMaxSheetLabels = 100;            // labels across and down a sheet
constexpr int kMaxDots = 1'000'000;             // positions, extents, sizes and gaps in dots
constexpr int kMaxValueOffset = 1000;           // places and lengths within a value

// What in a label lies beyond those bounds, in words ("object 3: x 2147483647
// is beyond 1000000"); empty when everything is within them.
std::string label_out_of_bounds(const Label& label);

// Reads a label. The header's printer type comes from looking the stored model
// up in the model list and the main configuration file. The label name stored
// in the file is not part of the model; it is handed back through stored_name
// when asked for. Runtime-only object fields are cleared.
//
// Beyond what the suite writes: lines of any length are read whole and each
// field is cut to its buffer on a character boundary; a file with more than
// 200 object lines is refused with kLabelNotALabel rather than printed with
// objects missing, and so is a label with numbers out of bounds (the reason
// goes to problem when asked for); empty lines and name lines for objects
// that were never read are passed over.
int read_label_file(const std::filesystem::path& label_path, const std::filesystem::path& config_path,
                    const std::filesystem::path& model_list_path, Label& label, std::string* stored_name = nullptr,
                    std::string* problem = nullptr);

// The same over the file's bytes; lookup_type maps the model name (trailing
// blanks removed) to a printer type or -1.
int parse_label_text(std::string_view bytes, const std::function<int(std::string_view)>& lookup_type, Label& label,
                     std::string* stored_name = nullptr, std::string* problem = nullptr);

// The stored form of a label, byte for byte.
std::string label_file_text(const LabelHeader& header, const SheetLayout& layout, const LabelObject* objects,
                            int count);

// Creates or replaces the file. False when it cannot be written; an existing
// file is then left as it was.
bool write_label_file(const std::filesystem::path& path, const LabelHeader& header, const SheetLayout& layout,
                      const LabelObject* objects, int count);

}  // namespace lbl
