#pragma once
// A private suite directory for the designer's tests: the built
// configuration, model list and sample label copied into a temporary
// directory, so that saves and new names never touch the build.

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include "document/design_environment.h"
#include "document/label_document.h"
#include "tests/engine/test_support.h"

namespace lbl::design::test {

class TestSuite {
 public:
  TestSuite() {
    for (const char* name : {"vardel.doc", "BP-PRINT.LST", "sample.lei"})
      std::filesystem::copy_file(std::filesystem::path(SUITE_DIR) / name, dir_.path() / name);
    environment_.program_directory = dir_.path();
    environment_.clock = fixed_clock(LocalTime{2002, 3, 5, 9, 7, 0});
  }
  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path operator/(const std::string& name) const { return dir_.path() / name; }
  const DesignEnvironment& environment() const { return environment_; }

 private:
  lbl::test::TempDir dir_;
  DesignEnvironment environment_;
};

// The bytes of an object's fields (the record's last byte is padding).
constexpr std::size_t kObjectFieldBytes = offsetof(LabelObject, items) + sizeof(LabelObject::items);

inline bool same_fields(const LabelObject& a, const LabelObject& b) {
  return std::memcmp(&a, &b, kObjectFieldBytes) == 0;
}

// Everything the document holds of its objects, byte for byte (runtime fields
// and bounds included), after the stored form of the label.
inline std::string document_bytes(const LabelDocument& document) {
  std::string bytes = document.file_text();
  for (int i = 0; i < document.count(); ++i)
    bytes.append(reinterpret_cast<const char*>(&document.object(i)), kObjectFieldBytes);
  bytes.append(reinterpret_cast<const char*>(&document.header()), kLabelHeaderFieldBytes);
  return bytes;
}

}  // namespace lbl::design::test
