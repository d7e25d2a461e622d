/*
 * Feeds arbitrary bytes through config parsing as a single printer type's file, adds a MACH
 * global, compiles the source and dumps the compiled bytes read back as a keyed record file.
 */
#include <QCoreApplication>
#include <cstdint>
#include <string>

#include "config/config_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  // Built once per process and kept for every input.
  static QCoreApplication app(argc, argv);
  std::string text(reinterpret_cast<const char*>(data), size);
  lbl::ConfigSource source;
  source.types.emplace_back();
  if (lbl::parse_config_file(text, "fuzz.cfg", source.types[0].keys, &source.types[0].globals)) {
    source.types[0].globals.emplace_back("MACH", "T");
    if (lbl::Result<std::string> bytes = lbl::compile_config(source))
      lbl::dump_config(lbl::KeyedRecordFile::from_bytes(*bytes));
  }
  return 0;
}
