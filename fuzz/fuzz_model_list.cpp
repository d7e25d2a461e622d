// The model list (BP-PRINT.LST): any bytes as its scrambled records, read
// and searched for a model name as the label reader does.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/keyed_record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string name(reinterpret_cast<const char*>(data) + 1, std::min<std::size_t>(data[0] % 32, size - 1));
  static const std::filesystem::path list =
      std::filesystem::temp_directory_path() / ("fuzz-model-list-" + std::to_string(getpid()));
  std::ofstream(list, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  lbl::clear_keyed_file_cache();
  lbl::model_type_lookup(list.string() + ".missing-config", list, name);
  lbl::KeyedRecordFile::from_bytes(std::string(reinterpret_cast<const char*>(data), size))
      .read_list_text(lbl::kCatalogueFirst, lbl::kCatalogueRecords);
  return 0;
}
