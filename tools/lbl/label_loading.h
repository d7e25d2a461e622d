#pragma once
// Reading a label for a command, with the runner's messages on failure.

#include <filesystem>
#include <memory>
#include <string>

#include "i18n/string_table.h"
#include "model/label_model.h"

namespace lbl::tool {

struct LoadedLabel {
  std::unique_ptr<Label> label = std::make_unique<Label>();
  std::string stored_name;
};

// The string table of the runners in the suite's language.
StringTable suite_strings(const std::filesystem::path& suite);
// Prints a message of the string table, with argument for "%s", on standard
// error; then, when there is a reason, the
// file or device it names and the reason ("/dev/parport0: Permission denied").
void print_message(const StringTable& strings, int number, const std::string& argument, const std::string& reason = {});

// Reads the label with the suite's configuration and model list; on failure
// prints the reader's message and returns false.
bool load_label(const std::string& path, const std::filesystem::path& suite, LoadedLabel& loaded);

}  // namespace lbl::tool
