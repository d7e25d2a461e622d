#pragma once
// The readable source of the main configuration file and its compiler.
//
// Source syntax (UTF-8; values are stored in code page 950):
//   # comment                 blank lines are ignored
//   [KEY]                     starts a key; each following line is one value
//   value                     trailing blanks removed, leading blanks kept
//   \#text, \[x, \@x, \\x, \  a value that would start with #, [, @ or \, or
//                             an empty value, takes one leading backslash
//   @KEY value                (type files only, before the first [KEY]) the
//                             type's entry of a global per-type list
//
// A source directory holds global.cfg (global keys), types/*.cfg (one printer
// type per file, numbered by file name order), models.cfg (the model
// catalogue: "&maker" lines and "model;type" lines) and BP-PRINT.txt (the
// default model list, "model;type" lines).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "config/keyed_record_file.h"

namespace lbl {

struct ConfigKey {
  std::string name;
  std::vector<std::string> values;  // Big5
};

// The per-type keys of the global section, gathered from the type files.
inline constexpr const char* kPerTypeGlobalKeys[] = {"MACH", "Kind", "DOT", "DRIVE", "GAP", "FULL", "SLASH", "ADDR"};

struct ConfigSource {
  std::vector<ConfigKey> global;
  struct Type {
    std::string file;
    std::vector<std::pair<std::string, std::string>> globals;  // "@KEY value"
    std::vector<ConfigKey> keys;
  };
  std::vector<Type> types;
  std::vector<std::string> catalogue;  // entries, Big5
};

// Parses one source file's text into keys (and a type file's @ lines into
// globals). A failure's reason names the line.
Status parse_config_file(std::string_view utf8, const std::string& file_name, std::vector<ConfigKey>& keys,
                         std::vector<std::pair<std::string, std::string>>* globals);

Result<ConfigSource> read_config_source(const std::filesystem::path& directory);

// Lays the source out in records and scrambles them: the bytes of vardel.doc.
Result<std::string> compile_config(const ConfigSource& source);

// The entries of a "model;type" list file (BP-PRINT.txt), in Big5.
Result<std::vector<ModelEntry>> read_model_list_source(const std::filesystem::path& path);

// Every key of every section and the model catalogue of a main configuration
// file, readable, in UTF-8.
std::string dump_config(const KeyedRecordFile& file);

}  // namespace lbl
