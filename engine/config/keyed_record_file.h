#pragma once
// The scrambled 80-byte-record files: the main configuration file
// "vardel.doc" and the model list "BP-PRINT.LST".

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lbl {

constexpr int kRecordSize = 80;

// Record ranges of the sections of the main configuration file.
constexpr int kGlobalFirst = 0;
constexpr int kGlobalLast = 30;
constexpr int kCatalogueFirst = 143;
constexpr int kCatalogueRecords = 50;
constexpr int kModelListRecords = 30;
inline int type_section_first(int type) { return type * 100 + 200; }
inline int type_section_last(int type) { return type * 100 + 210; }

// The scramble depends only on the record number and is its own inverse.
void scramble_record(std::uint8_t* bytes, int record, std::size_t length = kRecordSize);

struct KeyLocation {
  int offset = 0;  // 0 = absent
  int column = 0;
  int count = 0;
  int length = 0;
  bool found() const { return offset != 0; }
};

// One keyed record file, unscrambled in memory. Opening through open() keeps
// the contents cached by path, size and modification time, so that the print
// path can ask for values per object and label without touching the disk.
class KeyedRecordFile {
 public:
  // A missing or unreadable file gives an empty file: every key is absent.
  static std::shared_ptr<const KeyedRecordFile> open(const std::filesystem::path& path);
  static KeyedRecordFile from_bytes(std::string scrambled);

  bool exists() const { return exists_; }
  int record_count() const { return static_cast<int>(data_.size() / kRecordSize); }

  // Bytes [column, column + length) of record r, unscrambled; shorter where the
  // record or the file ends.
  std::string record(int r, int column = 0, int length = kRecordSize) const;

  KeyLocation lookup(int first, int last, std::string_view key) const;
  // Value k of key in the section that starts at record first, with its blank
  // padding; empty when the key is absent.
  std::string value(int first, int last, std::string_view key, int k) const;
  // Every value of key. When absent: an empty list, or with no_use the single
  // entry "No Use".
  std::vector<std::string> values(int first, int last, std::string_view key, bool no_use = false) const;
  // Index of the first value that begins with text, or -1.
  int find(int first, int last, std::string_view key, std::string_view text) const;

  // Records from first on, concatenated up to the first "#####" (a model list
  // or the model catalogue). Empty optional when the text has no end mark.
  std::optional<std::string> read_list_text(int first, int max_records) const;

 private:
  std::string_view view(int r, int column, int length) const;
  std::string data_;  // unscrambled, whole records plus any partial tail
  bool exists_ = false;
};

// Path-based helpers as the programs call them.
KeyLocation key_lookup(const std::filesystem::path& path, int first, int last, std::string_view key);
std::string key_value(const std::filesystem::path& path, int first, int last, std::string_view key, int k);
std::vector<std::string> key_values(const std::filesystem::path& path, int first, int last, std::string_view key);
std::vector<std::string> key_values_or_no_use(const std::filesystem::path& path, int first, int last,
                                              std::string_view key);
int key_find(const std::filesystem::path& path, int first, int last, std::string_view key, std::string_view text);
std::string read_record(const std::filesystem::path& path, int r, int column, int length);

// The text of a model list ("model;type#model;type#…"), up to its "#####".
std::optional<std::string> read_model_list(const std::filesystem::path& path);
// The model catalogue held in records 143 to 192 of the main configuration file.
std::optional<std::string> read_model_catalogue(const std::filesystem::path& config_path);

// Printer type number of a model: its model list entry names a type, whose
// position in MACH is the number. -1 when either lookup fails.
// Why the main configuration file or the model list cannot be used, naming
// the file ("./vardel.doc: No such file or directory"); empty when both can.
std::string configuration_problem(const std::filesystem::path& config_path,
                                  const std::filesystem::path& model_list_path);

int model_type_lookup(const std::filesystem::path& config_path, const std::filesystem::path& model_list_path,
                      std::string_view model);

// Entries joined with "#" and closed with "#####", padded with blanks to whole
// records; one record more when the end mark would fall where readers do not
// look for it (the last nine characters of a record).
std::string list_records_text(const std::vector<std::string>& entries);

struct ModelEntry {
  std::string model;
  std::string type;
};
// Scrambled records of a model list ("%-80.80s" each) for the given entries;
// empty when the list does not fit in the 30 records that readers read.
std::optional<std::string> model_list_bytes(const std::vector<ModelEntry>& entries);
// Writes a model list, replacing the file. False when it cannot be written.
bool write_model_list(const std::filesystem::path& path, const std::vector<ModelEntry>& entries);

// Drops every cached file (tests that rewrite a file within one second).
void clear_keyed_file_cache();

}  // namespace lbl
