/*
 * Parses arbitrary bytes as a label file and, when reading succeeds, writes the label back out as
 * text and parses that text again.
 */
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/label_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Allocated once and reused for every input rather than built per call.
  static auto label = std::make_unique<lbl::Label>();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  int result = lbl::parse_label_text(
      text, [](std::string_view m) { return m.empty() ? -1 : 0; }, *label);
  if (result == lbl::kLabelRead) {
    std::string again = lbl::label_file_text(label->header, label->layout, label->objects, label->count);
    lbl::parse_label_text(
        again, [](std::string_view) { return 0; }, *label);
  }
  return 0;
}
