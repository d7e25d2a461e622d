// Record files as a job reads them: any bytes, any delimiter, either print
// mode, one to four input objects.
#include <cstdint>
#include <memory>
#include <string_view>

#include "records/record_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static auto label = std::make_unique<lbl::Label>();
  const char delimiter = static_cast<char>(data[0]);
  const int print_mode = data[1] % 3;
  const std::size_t inputs_count = 1 + data[1] / 3 % 4;
  label->count = static_cast<int>(inputs_count);
  std::vector<int> inputs;
  for (std::size_t i = 0; i < inputs_count; ++i) {
    label->objects[i] = lbl::LabelObject{};
    inputs.push_back(static_cast<int>(i));
  }
  std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  for (const lbl::Record& record : lbl::parse_record_file(bytes, delimiter, label->objects, inputs, print_mode)) {
    if (record.problem.empty() && (record.quantity > lbl::kMaxPrintQuantity || record.same_number > lbl::kMaxPrintQuantity))
      __builtin_trap();  // a quantity out of bounds must be the record's problem
  }
  return 0;
}
