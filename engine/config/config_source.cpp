#include "config/config_source.h"

#include "base/file_io.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

namespace fs = std::filesystem;

namespace {

// Each directory entry, "NAME=offset,column,count,length;", takes one 20-byte slot, four to a
// record.
constexpr int kSlotSize = 20;
constexpr int kGlobalDataFirst = kGlobalLast + 1;
constexpr int kGlobalDataEnd = kCatalogueFirst;  // the catalogue follows
// A type section has 11 directory records, which hold at most 44 keys, and 100 records in all.
constexpr int kTypeDirectoryRecords = 11;
constexpr int kTypeRecords = 100;

bool read_text_file(const fs::path& path, std::string& text) {
  Result<std::string> bytes = read_file(path);
  if (!bytes) return false;
  text = std::move(*bytes);
  return true;
}

std::string location(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

// Strips the escape backslash of a value line.
std::string_view unescape_value(std::string_view line) {
  // A leading backslash lets a value begin with '#', '[', '@' or '\', and escape_value adds it
  // when dumping.
  if (!line.empty() && line[0] == '\\') line.remove_prefix(1);
  return line;
}

bool to_big5(std::string_view utf8, std::string& out) {
  return qstring_to_big5(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), out);
}

// The entries of a list file, one a line, in Big5; "#" lines are comments.
// An entry may not hold "#" (it separates entries) and, when asked, must
// hold a ";".
bool read_entry_lines(std::string_view text, const std::string& file_name, bool need_semicolon,
                      std::vector<std::string>& entries, std::string& error) {
  int number = 0;
  bool ok = true;
  // Every line is counted, comments and blanks included, so the reported position matches the
  // source. After the first error, the remaining lines are skipped.
  for_each_line(text, [&](std::string_view raw) {
    ++number;
    std::string line = trim_right(raw);
    if (!ok || line.empty() || line[0] == '#') return;
    std::string big5;
    // Each entry is checked in its Big5 form. '#' is refused because the stored catalogue
    // separates entries with '#', as dump_config's split shows.
    if (!to_big5(line, big5) || big5.find('#') != std::string::npos ||
        (need_semicolon && big5.find(';') == std::string::npos)) {
      error = location(file_name, number) +
              (need_semicolon ? "an entry is written model;type" : "an entry that cannot be stored");
      ok = false;
      return;
    }
    entries.push_back(std::move(big5));
  });
  return ok;
}

// A printer settings row keeps fixed columns: the name in bytes 0-19, the
// choice-list key in 21-28, the fields from 30. Sources may write
// "name | key | fields" and leave the columns to this step; a row written out
// in full is checked, since a Chinese name makes columns easy to miss.
bool settings_row(std::string& big5, std::string& error) {
  // For example, "Speed | SPD | 3 4" becomes the name padded to 20 bytes, a blank at byte 20, the
  // key padded to 8 bytes at 21-28, a blank at byte 29, and the fields "3 4" from byte 30.
  if (big5.find('|') != std::string::npos) {
    std::size_t a = big5.find('|');
    std::size_t b = big5.find('|', a + 1);
    if (b == std::string::npos) {
      error = "a settings row is written name | key | fields";
      return false;
    }
    std::string name = trim_left(trim_right(big5.substr(0, a)));
    std::string key = trim_left(trim_right(big5.substr(a + 1, b - a - 1)));
    std::string fields = trim_left(big5.substr(b + 1));
    if (name.size() > 20 || key.size() > 8) {
      error = "a settings row name is at most 20 bytes, its key at most 8";
      return false;
    }
    name.resize(20, ' ');
    key.resize(8, ' ');
    big5 = name + " " + key + " " + fields;
  }
  // Every row, whether rebuilt here or written in full, must be at least 31 bytes long, with
  // blanks at bytes 20 and 29 and a digit at byte 30.
  if (big5.size() < 31 || big5[20] != ' ' || big5[29] != ' ' || big5[30] < '0' || big5[30] > '9') {
    error = "a settings row keeps its columns: name 0-19, key 21-28, fields from 30";
    return false;
  }
  return true;
}

}  // namespace

static bool parse_config_lines(std::string_view utf8, const std::string& file_name, std::vector<ConfigKey>& keys,
                               std::vector<std::pair<std::string, std::string>>* globals, std::string& error) {
  int number = 0;
  bool ok = true;
  for_each_line(utf8, [&](std::string_view raw) {
    ++number;
    if (!ok) return;
    std::string line = trim_right(raw);
    if (line.empty() || line[0] == '#') return;
    if (line[0] == '[') {
      // "[]" and an unclosed "[X" are both refused, since a key name needs at least one character.
      if (line.back() != ']' || line.size() < 3) {
        error = location(file_name, number) + "a key is written [KEY]";
        ok = false;
        return;
      }
      std::string name = line.substr(1, line.size() - 2);
      // A key name holds at most 8 bytes and none of the separators that directory entries and
      // settings use.
      if (name.size() > 8 || name.find_first_of(" =:,;") != std::string::npos) {
        error = location(file_name, number) + "key name \"" + name + "\" is not usable";
        ok = false;
        return;
      }
      // A new key that is a prefix of an earlier key is refused. For example, [COM] after [COMD]
      // is refused, while [COMD] after [COM] is accepted.
      for (const ConfigKey& earlier : keys)
        if (earlier.name.compare(0, name.size(), name) == 0) {
          error = location(file_name, number) + "key " + name + " would be found as the earlier key " + earlier.name;
          ok = false;
          return;
        }
      keys.push_back({name, {}});
      return;
    }
    if (line[0] == '@') {
      // @ lines are allowed only in type files, and only before the first [KEY].
      if (!globals || !keys.empty()) {
        error = location(file_name, number) + "@ lines belong at the top of a type file";
        ok = false;
        return;
      }
      std::size_t blank = line.find(' ');
      // The key is the text after '@' up to the first blank. The rest, trimmed on the left, is the
      // value and may be empty.
      std::string key = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
      std::string value = blank == std::string::npos ? std::string() : trim_left(line.substr(blank + 1));
      if (std::find(std::begin(kPerTypeGlobalKeys), std::end(kPerTypeGlobalKeys), key) ==
          std::end(kPerTypeGlobalKeys)) {
        error = location(file_name, number) + "@" + key + " is not a per-type list";
        ok = false;
        return;
      }
      std::string big5;
      if (!to_big5(value, big5)) {
        error = location(file_name, number) + "text that code page 950 cannot hold";
        ok = false;
        return;
      }
      globals->emplace_back(key, big5);
      return;
    }
    if (keys.empty()) {
      error = location(file_name, number) + "a value before the first [KEY]";
      ok = false;
      return;
    }
    std::string big5;
    if (!to_big5(unescape_value(line), big5)) {
      error = location(file_name, number) + "text that code page 950 cannot hold";
      ok = false;
      return;
    }
    // COMD rows are normalised to their padded columns before the 80-byte check, so the limit
    // applies to the padded row.
    if (keys.back().name == "COMD" && !settings_row(big5, error)) {
      error = location(file_name, number) + error;
      ok = false;
      return;
    }
    if (big5.size() > static_cast<std::size_t>(kRecordSize)) {
      error = location(file_name, number) + "a value is longer than 80 bytes";
      ok = false;
      return;
    }
    keys.back().values.push_back(std::move(big5));
  });
  return ok;
}

static bool read_config_source_into(const fs::path& directory, ConfigSource& source, std::string& error) {
  // The source starts empty. A read that fails partway leaves whatever was parsed before the
  // failure.
  source = {};
  std::string text;
  if (!read_text_file(directory / "global.cfg", text)) {
    error = (directory / "global.cfg").string() + ": cannot be read";
    return false;
  }
  if (!parse_config_lines(text, "global.cfg", source.global, nullptr, error)) return false;

  std::vector<fs::path> type_files;
  std::error_code ec;
  // If the types directory is missing, ec is set and the loop finds nothing, giving no type
  // sections. Sorting by file name fixes each type's number.
  for (const auto& entry : fs::directory_iterator(directory / "types", ec))
    if (entry.path().extension() == ".cfg") type_files.push_back(entry.path());
  std::sort(type_files.begin(), type_files.end());
  for (const fs::path& path : type_files) {
    ConfigSource::Type type;
    type.file = path.filename().string();
    if (!read_text_file(path, text)) {
      error = path.string() + ": cannot be read";
      return false;
    }
    if (!parse_config_lines(text, "types/" + type.file, type.keys, &type.globals, error)) return false;
    source.types.push_back(std::move(type));
  }

  // models.cfg is optional. A file that cannot be read leaves the catalogue empty, but a file that
  // is read and holds a bad entry fails the whole read.
  if (read_text_file(directory / "models.cfg", text) &&
      !read_entry_lines(text, "models.cfg", false, source.catalogue, error))
    return false;
  return true;
}

namespace {

// Places the keys of one section: the directory in the section's first
// records, the values in blocks of records after it. Keys with as many or
// fewer values share a block side by side while its 80 columns last.
bool lay_out_section(const std::vector<ConfigKey>& keys, int first, int directory_records, int data_end,
                     std::vector<std::string>& records, const std::string& section, std::string& error) {
  // Each directory record holds four 20-byte slots.
  if (static_cast<int>(keys.size()) > directory_records * 4) {
    error = section + ": more keys than the directory holds";
    return false;
  }
  // A block is a run of rows starting at record start. used counts the columns already taken, from
  // the left.
  struct Block {
    int start;
    int rows;
    int used;
  };
  std::vector<Block> blocks;
  int next_free = first + directory_records;
  auto ensure = [&](int r) {
    if (static_cast<int>(records.size()) <= r)
      records.resize(static_cast<std::size_t>(r) + 1, std::string(kRecordSize, ' '));
  };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const ConfigKey& key = keys[i];
    int count = static_cast<int>(key.values.size());
    int length = 1;
    for (const std::string& v : key.values) length = std::max(length, static_cast<int>(v.size()));
    Block* chosen = nullptr;
    // Among blocks with enough rows and room for the key's width, the one with the fewest rows
    // wins. For example, a key with 2 values of 10 bytes skips a 3-row block with 75 columns used
    // (75 + 10 > 80) and takes a 5-row block with 20 columns used.
    for (Block& block : blocks)
      if (block.rows >= count && block.used + length <= kRecordSize && (!chosen || block.rows < chosen->rows))
        chosen = &block;
    if (!chosen) {
      // A key without values still takes one row and a column width of at least 1.
      int rows = std::max(count, 1);
      // data_end is exclusive: the last block must end before it.
      if (next_free + rows > data_end) {
        error = section + ": the values of " + key.name + " do not fit in the section";
        return false;
      }
      blocks.push_back({next_free, rows, 0});
      next_free += rows;
      chosen = &blocks.back();
    }
    int column = chosen->used;
    chosen->used += length;
    // Value k goes into the block's k-th record at the key's column. Shorter values leave the rest
    // of their width blank.
    for (int k = 0; k < count; ++k) {
      int r = chosen->start + k;
      ensure(r);
      records[static_cast<std::size_t>(r)].replace(static_cast<std::size_t>(column), key.values[k].size(),
                                                   key.values[k]);
    }
    // The offset is relative to the section's first record. For example, "COMD=11,0,5,60;" is 15
    // bytes and fits the slot.
    std::string slot = key.name + "=" + std::to_string(chosen->start - first) + "," + std::to_string(column) + "," +
                       std::to_string(count) + "," + std::to_string(length) + ";";
    if (slot.size() > static_cast<std::size_t>(kSlotSize)) {
      error = section + ": the directory entry of " + key.name + " is longer than 20 bytes";
      return false;
    }
    // Key i goes in record first + i / 4, at column (i % 4) × 20.
    int r = first + static_cast<int>(i / 4);
    ensure(r);
    records[static_cast<std::size_t>(r)].replace((i % 4) * kSlotSize, slot.size(), slot);
  }
  return true;
}

}  // namespace

static bool compile_config_into(const ConfigSource& source, std::string& bytes, std::string& error) {
  std::vector<ConfigKey> global = source.global;
  // Each per-type global key gets one value per type file, in type order. A missing MACH is an
  // error, and the other keys default to "0". Such keys may not also appear in global.cfg.
  for (const char* name : kPerTypeGlobalKeys) {
    for (const ConfigKey& key : global)
      if (key.name == name) {
        error = std::string("global.cfg: ") + name + " is gathered from the type files";
        return false;
      }
    ConfigKey key{name, {}};
    for (const ConfigSource::Type& type : source.types) {
      std::string value = std::string(name) == "MACH" ? "" : "0";
      bool given = false;
      // If a type file repeats an @ line, the last one wins.
      for (const auto& [k, v] : type.globals)
        if (k == name) {
          value = v;
          given = true;
        }
      if (std::string(name) == "MACH" && !given) {
        error = "types/" + type.file + ": @MACH is missing";
        return false;
      }
      key.values.push_back(value);
    }
    global.push_back(std::move(key));
  }

  std::vector<std::string> records;
  if (!lay_out_section(global, kGlobalFirst, kGlobalLast + 1, kGlobalDataEnd, records, "global section", error))
    return false;

  std::string catalogue = list_records_text(source.catalogue);
  // The catalogue text is cut into 80-byte records from kCatalogueFirst on. A short last piece is
  // padded when the bytes are built.
  if (catalogue.size() > static_cast<std::size_t>(kCatalogueRecords * kRecordSize)) {
    error = "models.cfg: the catalogue is longer than its 50 records";
    return false;
  }
  for (std::size_t i = 0; i * kRecordSize < catalogue.size(); ++i) {
    std::size_t r = kCatalogueFirst + i;
    if (records.size() <= r) records.resize(r + 1, std::string(kRecordSize, ' '));
    records[r] = catalogue.substr(i * kRecordSize, kRecordSize);
  }

  // Type t's section starts at type_section_first(t), with 11 directory records and 100 records in
  // all.
  for (std::size_t t = 0; t < source.types.size(); ++t) {
    int first = type_section_first(static_cast<int>(t));
    if (!lay_out_section(source.types[t].keys, first, kTypeDirectoryRecords, first + kTypeRecords, records,
                         "types/" + source.types[t].file, error))
      return false;
  }

  bytes.clear();
  bytes.reserve(records.size() * kRecordSize);
  // Records that nothing filled stay blank. Every record is padded to kRecordSize before
  // scramble_record receives it with its index.
  for (std::size_t r = 0; r < records.size(); ++r) {
    std::string record = records[r];
    record.resize(kRecordSize, ' ');
    scramble_record(reinterpret_cast<std::uint8_t*>(record.data()), static_cast<int>(r));
    bytes += record;
  }
  return true;
}

static bool read_model_list_source_into(const fs::path& path, std::vector<ModelEntry>& entries, std::string& error) {
  std::string text;
  if (!read_text_file(path, text)) {
    error = path.string() + ": cannot be read";
    return false;
  }
  std::vector<std::string> lines;
  if (!read_entry_lines(text, path.filename().string(), true, lines, error)) return false;
  entries.clear();
  for (const std::string& line : lines) {
    std::size_t cut = line.find(';');
    // The split is at the first ';'. read_entry_lines has already made sure every entry holds one.
    entries.push_back({line.substr(0, cut), line.substr(cut + 1)});
  }
  return true;
}

namespace {

std::string escape_value(const std::string& big5) {
  // Trailing padding is dropped before the value is converted to UTF-8.
  std::string text = big5_to_utf8(trim_right(big5));
  // An empty value also gets a backslash, because the parser skips empty lines and would otherwise
  // drop it. "\" is read back as an empty value.
  if (text.empty() || text[0] == '#' || text[0] == '[' || text[0] == '@' || text[0] == '\\') text.insert(0, "\\");
  return text;
}

void dump_section(const KeyedRecordFile& file, int first, int last, std::ostringstream& out) {
  for (int r = first; r <= last; ++r) {
    std::string directory = file.record(r);
    // Every 20-byte slot of a directory record is scanned. A slot is skipped when its name is
    // empty, it has no separator, or it starts with a blank or a control byte.
    for (std::size_t slot = 0; slot + kSlotSize <= directory.size(); slot += kSlotSize) {
      std::string_view text = std::string_view(directory).substr(slot, kSlotSize);
      std::size_t end = text.find_first_of("=:, \t");
      if (end == 0 || end == std::string_view::npos || static_cast<unsigned char>(text[0]) < 0x21) continue;
      std::string name(text.substr(0, end));
      std::size_t pos = end + 1;
      KeyLocation at;
      at.offset = read_number_field(text, pos);
      at.column = read_number_field(text, pos);
      at.count = read_number_field(text, pos);
      at.length = read_number_field(text, pos);
      // Entries that found() rejects are skipped without output.
      if (!at.found()) continue;
      out << "[" << name << "]    # offset " << at.offset << ", column " << at.column << ", " << at.count
          << " values of " << at.length << " bytes\n";
      // At most 1000 values are dumped per key, so a damaged count cannot run far past the
      // section.
      for (int k = 0; k < at.count && k < 1000; ++k)
        out << escape_value(file.record(first + at.offset + k, at.column, at.length)) << "\n";
    }
  }
}

}  // namespace

std::string dump_config(const KeyedRecordFile& file) {
  std::ostringstream out;
  out << "# global section (records 0 to 30)\n";
  dump_section(file, kGlobalFirst, kGlobalLast, out);
  std::vector<std::string> types = file.values(kGlobalFirst, kGlobalLast, "MACH");
  // A single empty MACH value is taken as no printer types at all.
  if (types.size() == 1 && types[0].empty()) types.clear();
  for (std::size_t t = 0; t < types.size(); ++t) {
    int first = type_section_first(static_cast<int>(t));
    out << "\n# printer type " << t << ": " << big5_to_utf8(trim_right(types[t])) << " (records " << first << " to "
        << first + 99 << ")\n";
    dump_section(file, first, type_section_last(static_cast<int>(t)), out);
  }
  out << "\n# model catalogue (records 143 to 192)\n";
  if (std::optional<std::string> catalogue = file.read_list_text(kCatalogueFirst, kCatalogueRecords)) {
    std::string_view text = *catalogue;
    std::size_t pos = 0;
    // Catalogue entries are separated by '#', and empty pieces between separators are skipped.
    while (pos < text.size()) {
      std::size_t end = text.find('#', pos);
      if (end == std::string_view::npos) end = text.size();
      if (end > pos) out << big5_to_utf8(text.substr(pos, end - pos)) << "\n";
      pos = end + 1;
    }
  } else {
    out << "# (none)\n";
  }
  return out.str();
}

Status parse_config_file(std::string_view utf8, const std::string& file_name, std::vector<ConfigKey>& keys,
                         std::vector<std::pair<std::string, std::string>>* globals) {
  std::string error;
  // The failure carries no message number, names the file, and gives the located error text as its
  // reason.
  if (!parse_config_lines(utf8, file_name, keys, globals, error)) return Failure{0, file_name, error};
  return done();
}

Result<ConfigSource> read_config_source(const fs::path& directory) {
  ConfigSource source;
  std::string error;
  if (!read_config_source_into(directory, source, error)) return Failure{0, directory.string(), error};
  return source;
}

Result<std::string> compile_config(const ConfigSource& source) {
  std::string bytes, error;
  if (!compile_config_into(source, bytes, error)) return Failure{0, {}, error};
  return bytes;
}

Result<std::vector<ModelEntry>> read_model_list_source(const fs::path& path) {
  std::vector<ModelEntry> entries;
  std::string error;
  if (!read_model_list_source_into(path, entries, error)) return Failure{0, path.string(), error};
  return entries;
}

}  // namespace lbl
