/*
 * Reads arbitrary bytes as a keyed record file, runs its lookups with a few keys over fixed record
 * ranges, then reads list text at two ranges.
 */
#include <cstdint>
#include <string>

#include "config/keyed_record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = lbl::KeyedRecordFile::from_bytes(std::string(reinterpret_cast<const char*>(data), size));
  for (const char* key : {"MACH", "Kind", "WORDS", "COMD", "Font"}) {
    file.values(0, 30, key, true);
    file.find(200, 210, key, "1");
    file.value(200, 210, key, 3);
  }
  file.read_list_text(0, 30);
  file.read_list_text(143, 50);
  return 0;
}
