/*
 * Unscrambles and reads the 80-byte-record files and writes model lists. open() reads a file once,
 * unscrambles it record by record through from_bytes and caches the result by normalized absolute
 * path, size and modification time; lookup and the path-based helpers all go through it. A
 * section's key directory holds 20-byte slots that give a value's record offset, column, count and
 * length, which value, values and find then read. Model lists and the catalogue are '#'-separated
 * entries closed by '#####', written by list_records_text and read back by read_list_text.
 */
#include "config/keyed_record_file.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>

#include "base/file_io.h"
#include "text/text_util.h"

namespace lbl {

namespace fs = std::filesystem;

// The mask depends only on the record number and the byte position, and XOR with it undoes itself,
// so one call both scrambles and unscrambles. Odd records shift a bit down from the top and even
// ones up from the bottom, every eight bytes; records divisible by ten also flip a second pattern
// every four bytes. Record 3, byte 2: 0x80 >> 2 = 0x20. Record 10, byte 1: 0x01 << 1 = 0x02, then
// XOR with (0xC0 >> 1 = 0x60) gives 0x62.
void scramble_record(std::uint8_t* bytes, int record, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    std::uint8_t mask =
        (record % 2 != 0) ? static_cast<std::uint8_t>(0x80 >> (i % 8)) : static_cast<std::uint8_t>(0x01 << (i % 8));
    if (record % 10 == 0) mask ^= static_cast<std::uint8_t>(0xC0 >> (i % 4));
    bytes[i] ^= mask;
  }
}

KeyedRecordFile KeyedRecordFile::from_bytes(std::string scrambled) {
  KeyedRecordFile file;
  file.exists_ = true;
  file.data_ = std::move(scrambled);
  // A short last record is unscrambled over its own length only; because the mask comes from the
  // position within the record, this matches how it was scrambled.
  for (std::size_t start = 0; start < file.data_.size(); start += kRecordSize) {
    std::size_t length = std::min<std::size_t>(kRecordSize, file.data_.size() - start);
    scramble_record(reinterpret_cast<std::uint8_t*>(file.data_.data() + start), static_cast<int>(start / kRecordSize),
                    length);
  }
  return file;
}

namespace {

// The size and modification time seen when the file was read; a change to either makes open() read
// it again.
struct CacheEntry {
  std::uintmax_t size = 0;
  fs::file_time_type mtime{};
  std::shared_ptr<const KeyedRecordFile> file;
};

std::mutex cache_mutex;
std::map<std::string, CacheEntry> cache;

}  // namespace

std::shared_ptr<const KeyedRecordFile> KeyedRecordFile::open(const fs::path& path) {
  std::error_code ec;
  auto status = fs::status(path, ec);
  // A missing path, a directory or a failed stat gives an empty file with exists() false; such
  // results are not cached, so the next call tries again.
  if (ec || !fs::is_regular_file(status)) return std::make_shared<const KeyedRecordFile>();
  std::uintmax_t size = fs::file_size(path, ec);
  fs::file_time_type mtime = fs::last_write_time(path, ec);
  if (ec) return std::make_shared<const KeyedRecordFile>();

  // Normalizing the absolute path lets different spellings of one file share an entry.
  std::string key = fs::absolute(path, ec).lexically_normal().string();
  {
    std::lock_guard lock(cache_mutex);
    auto it = cache.find(key);
    if (it != cache.end() && it->second.size == size && it->second.mtime == mtime) return it->second.file;
  }
  // The lock is not held while reading, so two threads opening the same changed path may each read
  // it; the later store replaces the earlier.
  Result<std::string> bytes = read_file(path);
  if (!bytes) return std::make_shared<const KeyedRecordFile>();
  auto file = std::make_shared<const KeyedRecordFile>(from_bytes(std::move(*bytes)));
  std::lock_guard lock(cache_mutex);
  cache[key] = CacheEntry{size, mtime, file};
  return file;
}

void clear_keyed_file_cache() {
  std::lock_guard lock(cache_mutex);
  cache.clear();
}

std::string_view KeyedRecordFile::view(int r, int column, int length) const {
  // Anything outside the file gives an empty view. The end is clamped to the record and the file:
  // record 2, column 70, length 20 starts at byte 230 and stops at the record end 240, giving 10
  // bytes.
  if (r < 0 || column < 0 || length <= 0 || column >= kRecordSize) return {};
  std::size_t start = static_cast<std::size_t>(r) * kRecordSize + static_cast<std::size_t>(column);
  std::size_t record_end = static_cast<std::size_t>(r + 1) * kRecordSize;
  if (start >= data_.size()) return {};
  std::size_t end = std::min({start + static_cast<std::size_t>(length), record_end, data_.size()});
  return std::string_view(data_).substr(start, end - start);
}

std::string KeyedRecordFile::record(int r, int column, int length) const {
  return std::string(view(r, column, length));
}

KeyLocation KeyedRecordFile::lookup(int first, int last, std::string_view key) const {
  if (key.empty()) return {};
  for (int r = first; r <= last; ++r) {
    // Generators look keys up per object and label: read the directory in place.
    std::string_view directory = view(r, 0, kRecordSize);
    // Each directory record holds four 20-byte slots; a slot matches when it begins with the key,
    // and the first match in record order wins.
    for (std::size_t slot = 0; slot + 20 <= directory.size(); slot += 20) {
      std::string_view text = directory.substr(slot, 20);
      if (text.substr(0, key.size()) != key) continue;
      // The slot's own name may be longer than the key: its numbers follow
      // the slot's separator.
      const std::size_t separator = text.find_first_of("=:,; \t", key.size());
      // A matching slot without a separator ends the search as absent; later slots are not tried.
      if (separator == std::string_view::npos) return {};
      std::size_t pos = separator + 1;
      KeyLocation location;
      // The four numbers are read in order from one moving position, so a slot lists offset,
      // column, count and length in that order. An offset of 0 reads as absent.
      location.offset = read_number_field(text, pos);
      location.column = read_number_field(text, pos);
      location.count = read_number_field(text, pos);
      location.length = read_number_field(text, pos);
      return location;
    }
  }
  return {};
}

std::string KeyedRecordFile::value(int first, int last, std::string_view key, int k) const {
  KeyLocation location = lookup(first, last, key);
  if (!location.found() || k < 0 || k >= location.count) return {};
  // Offsets count from the section's first record: first 200, offset 5, k 2 reads record 207.
  return record(first + location.offset + k, location.column, location.length);
}

std::vector<std::string> KeyedRecordFile::values(int first, int last, std::string_view key, bool no_use) const {
  KeyLocation location = lookup(first, last, key);
  if (!location.found()) return {no_use ? std::string("No Use") : std::string()};
  std::vector<std::string> list;
  // The 10000 cap bounds the loop when a slot gives a huge count.
  for (int k = 0; k < location.count && k < 10000; ++k)
    list.push_back(record(first + location.offset + k, location.column, location.length));
  return list;
}

int KeyedRecordFile::find(int first, int last, std::string_view key, std::string_view text) const {
  KeyLocation location = lookup(first, last, key);
  if (!location.found()) return -1;
  for (int k = 0; k < location.count && k < 10000; ++k) {
    std::string value = record(first + location.offset + k, location.column, location.length);
    // Values keep their blank padding, so text is compared as a prefix, not for equality.
    if (std::string_view(value).substr(0, text.size()) == text) return k;
  }
  return -1;
}

std::optional<std::string> KeyedRecordFile::read_list_text(int first, int max_records) const {
  std::string text;
  for (int i = 0; i < max_records; ++i) {
    std::string rec = record(first + i);
    // A short record means the file ended before a mark was found.
    if (rec.size() < static_cast<std::size_t>(kRecordSize)) return std::nullopt;  // the file ended
    text += rec;
    // Search backwards from ten characters before the end, over at most 100 places.
    long start = static_cast<long>(text.size()) - 10;
    // The window follows the last record read: after one record it runs from 70 down to 0, after
    // two from 150 down to 51. The mark is found at its first '#', and only the text before it is
    // returned.
    for (long p = start; p >= 0 && p > start - 100; --p)
      if (text.compare(static_cast<std::size_t>(p), 5, "#####") == 0) return text.substr(0, p);
  }
  // After max_records full records without a mark, all of them are returned as the text.
  return text;
}

KeyLocation key_lookup(const fs::path& path, int first, int last, std::string_view key) {
  return KeyedRecordFile::open(path)->lookup(first, last, key);
}

std::string key_value(const fs::path& path, int first, int last, std::string_view key, int k) {
  return KeyedRecordFile::open(path)->value(first, last, key, k);
}

std::vector<std::string> key_values(const fs::path& path, int first, int last, std::string_view key) {
  return KeyedRecordFile::open(path)->values(first, last, key, false);
}

std::vector<std::string> key_values_or_no_use(const fs::path& path, int first, int last, std::string_view key) {
  return KeyedRecordFile::open(path)->values(first, last, key, true);
}

int key_find(const fs::path& path, int first, int last, std::string_view key, std::string_view text) {
  return KeyedRecordFile::open(path)->find(first, last, key, text);
}

std::string read_record(const fs::path& path, int r, int column, int length) {
  return KeyedRecordFile::open(path)->record(r, column, length);
}

std::optional<std::string> read_model_list(const fs::path& path) {
  auto file = KeyedRecordFile::open(path);
  if (!file->exists()) return std::nullopt;
  return file->read_list_text(0, kModelListRecords);
}

std::optional<std::string> read_model_catalogue(const fs::path& config_path) {
  auto file = KeyedRecordFile::open(config_path);
  if (!file->exists()) return std::nullopt;
  return file->read_list_text(kCatalogueFirst, kCatalogueRecords);
}

int model_type_lookup(const fs::path& config_path, const fs::path& model_list_path, std::string_view model) {
  // An empty name is a prefix of every entry: it names no model.
  if (model.empty()) return -1;
  std::optional<std::string> list = read_model_list(model_list_path);
  if (!list) return -1;
  std::string_view text = *list;
  std::string type_name;
  bool matched = false;
  std::size_t pos = 0;
  // Entries are split on '#'; the first whose start matches the model is taken, so a shorter name
  // can match a longer model's entry. From "ABC;T1#…", model "AB" gives type "T1".
  while (pos <= text.size()) {
    std::size_t end = text.find('#', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view entry = text.substr(pos, end - pos);
    if (entry.substr(0, model.size()) == model) {
      std::size_t semicolon = entry.find(';');
      if (semicolon == std::string_view::npos) return -1;  // an entry without a type
      // The type is the text between the first ';' and the next one, or the end of the entry.
      std::size_t type_end = entry.find(';', semicolon + 1);
      type_name = std::string(entry.substr(
          semicolon + 1, type_end == std::string_view::npos ? std::string_view::npos : type_end - semicolon - 1));
      matched = true;
      break;
    }
    pos = end + 1;
  }
  if (!matched || type_name.empty()) return -1;
  // The type number is the index of the first MACH value that begins with the type name.
  return KeyedRecordFile::open(config_path)->find(kGlobalFirst, kGlobalLast, "MACH", type_name);
}

std::string list_records_text(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + "#";
  // The last entry's '#' and these four form the five-character end mark; mark is where it starts.
  text += "####";
  std::size_t mark = text.size() - 5;
  std::size_t records = (text.size() + kRecordSize - 1) / kRecordSize;
  // Readers look for the end mark from ten characters before the end of what
  // they have read; a mark in the last nine characters needs one more record.
  if (mark > records * kRecordSize - 10) ++records;
  text.resize(records * kRecordSize, ' ');
  return text;
}

std::optional<std::string> model_list_bytes(const std::vector<ModelEntry>& entries) {
  std::vector<std::string> lines;
  for (const ModelEntry& entry : entries) lines.push_back(entry.model + ";" + entry.type);
  std::string text = list_records_text(lines);
  std::size_t records = text.size() / kRecordSize;
  // Readers stop after kModelListRecords records, so a longer list is refused rather than written.
  if (records > static_cast<std::size_t>(kModelListRecords)) return std::nullopt;
  for (std::size_t r = 0; r < records; ++r)
    scramble_record(reinterpret_cast<std::uint8_t*>(text.data() + r * kRecordSize), static_cast<int>(r));
  return text;
}

bool write_model_list(const fs::path& path, const std::vector<ModelEntry>& entries) {
  std::optional<std::string> bytes = model_list_bytes(entries);
  if (!bytes) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  return static_cast<bool>(out.flush());
}

std::string configuration_problem(const fs::path& config_path, const fs::path& model_list_path) {
  for (const fs::path& path : {config_path, model_list_path})
    if (Result<std::string> probe = read_file(path, 0); !probe) return path.string() + ": " + probe.failure().reason;
  if (!KeyedRecordFile::open(config_path)->exists()) return config_path.string() + ": not a configuration file";
  // read_model_list is empty only when the file is absent or ends inside the list before a mark is
  // found.
  if (!read_model_list(model_list_path)) return model_list_path.string() + ": not a model list (it has no end mark)";
  return {};
}

}  // namespace lbl
