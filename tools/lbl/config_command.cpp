// lbl config: compile the readable configuration source, write the default
// model list, and print any main configuration file back.

#include <cstdio>
#include <fstream>

#include "config/config_source.h"
#include "config/keyed_record_file.h"
#include "tools/lbl/commands.h"

namespace lbl::tool {

namespace {

// Prints the message with the command's prefix and gives exit status 1.
int fail(const std::string& message) {
  std::fprintf(stderr, "lbl config: %s\n", message.c_str());
  return 1;
}

bool write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The stream is false when it could not be opened; flush makes a write error show here, because
  // a failure on close in the destructor would go unreported.
  return out && out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush();
}

}  // namespace

int config_command(const Args& args) {
  // Each subcommand needs its exact argument count; anything else falls through to the usage
  // message, which returns 2.
  if (args.size() == 3 && args[0] == "build") {
    Result<ConfigSource> source = read_config_source(args[1]);
    if (!source) return fail(source.failure().reason);
    Result<std::string> bytes = compile_config(*source);
    if (!bytes) return fail(bytes.failure().reason);
    if (!write_file(args[2], *bytes)) return fail(args[2] + ": cannot be written");
    return 0;
  }
  if (args.size() == 3 && args[0] == "model-list") {
    Result<std::vector<ModelEntry>> entries = read_model_list_source(args[1]);
    if (!entries) return fail(entries.failure().reason);
    if (!write_model_list(args[2], *entries)) return fail(args[2] + ": cannot be written, or the list is too long");
    return 0;
  }
  if (args.size() == 2 && args[0] == "dump") {
    auto file = KeyedRecordFile::open(args[1]);
    // The file handle is tested with exists() rather than for null, so a missing file is reported
    // before dump_config reads it.
    if (!file->exists()) return fail(args[1] + ": cannot be opened");
    std::string text = dump_config(*file);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  return usage("config");
}

}  // namespace lbl::tool
