/*
 * Keeps small state files: the serial settings as five little-endian 32-bit indexes at offsets 0,
 * 4, 8, 12 and 16, and the spooler printer as one text line. It also turns a printer type's COMD
 * rows into SettingRow values: read_settings_list finds and parses them, and clamp_settings checks
 * stored values against their bounds.
 */
#include "config/user_settings.h"

#include "base/file_io.h"

#include <cstring>
#include <fstream>

#include "config/keyed_record_file.h"
#include "text/text_util.h"

namespace lbl {

int SerialSettings::baud_rate() const {
  static constexpr int rates[] = {19200, 9600, 4800, 2400};
  // An index outside 0-3 falls back to entry 0, so a baud of 7 gives 19200.
  return rates[(baud >= 0 && baud < 4) ? baud : 0];
}

namespace {

// Byte 0 is the lowest, so the bytes 01 02 00 00 give 513.
std::int32_t read_le32(const unsigned char* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

void put_le32(unsigned char* p, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Accepts 0 to last inclusive; with last 2, a stored 3 or -1 becomes the fallback.
std::int32_t in_range(std::int32_t value, std::int32_t last, std::int32_t fallback) {
  return value >= 0 && value <= last ? value : fallback;
}

}  // namespace

SerialSettings read_serial_settings(const std::filesystem::path& path) {
  SerialSettings defaults;
  Result<std::string> file = read_file(path, kSerialSettingsBytes);
  // A failed read or fewer than 20 bytes gives all defaults, never a partly read file.
  if (!file || file->size() < kSerialSettingsBytes) return defaults;
  const auto* bytes = reinterpret_cast<const unsigned char*>(file->data());
  SerialSettings s;
  // Each field is checked on its own, so one bad index keeps the other values read from the file.
  s.port = in_range(read_le32(bytes), 1, defaults.port);
  s.baud = in_range(read_le32(bytes + 4), 3, defaults.baud);
  s.data_bits = in_range(read_le32(bytes + 8), 1, defaults.data_bits);
  s.parity = in_range(read_le32(bytes + 12), 2, defaults.parity);
  s.stop_bits = in_range(read_le32(bytes + 16), 1, defaults.stop_bits);
  return s;
}

bool write_serial_settings(const std::filesystem::path& path, const SerialSettings& s) {
  unsigned char bytes[kSerialSettingsBytes];
  put_le32(bytes, s.port);
  put_le32(bytes + 4, s.baud);
  put_le32(bytes + 8, s.data_bits);
  put_le32(bytes + 12, s.parity);
  put_le32(bytes + 16, s.stop_bits);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // Values are written as given, without the range check that reading applies; false when the file
  // cannot be opened, written or flushed.
  return out && out.write(reinterpret_cast<const char*>(bytes), sizeof bytes).flush();
}

std::string read_local_printer(const std::filesystem::path& path) {
  Result<std::string> text = read_file(path, 4096);
  if (!text) return {};
  // Only the first line counts; without a newline, find gives npos and the whole text is kept.
  std::string line = text->substr(0, text->find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool write_local_printer(const std::filesystem::path& path, const std::string& printer) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The CRLF ending is what read_local_printer strips again.
  return out && (out << printer << "\r\n").flush();
}

SettingRow parse_setting_row(std::string_view value) {
  SettingRow row;
  // The name is columns 0-19 and the list key columns 21-28; columns 20 and 29 are skipped.
  row.name = trim_right(value.substr(0, std::min<std::size_t>(20, value.size())));
  if (value.size() > 21) row.list_key = trim_right(value.substr(21, 8));
  if (value.size() > 30) {
    // Numbers, then texts, follow from column 30 in a fixed order, each read moving pos past its
    // field.
    std::string_view fields = value.substr(30);
    std::size_t pos = 0;
    row.kind = read_number_field(fields, pos);
    row.minimum = read_number_field(fields, pos);
    row.maximum = read_number_field(fields, pos);
    row.factor = read_number_field(fields, pos);
    row.fifth = read_number_field(fields, pos);
    row.short_text = std::string(cut_to_bytes(trim_right(read_string_field(fields, pos)), 2));
    row.long_text = std::string(cut_to_bytes(trim_right(read_string_field(fields, pos)), 20));
  }
  return row;
}

std::vector<SettingRow> read_settings_list(const std::filesystem::path& config_path, int type) {
  if (type < 0) return {};
  auto file = KeyedRecordFile::open(config_path);
  int first = type_section_first(type);
  KeyLocation location = file->lookup(first, type_section_last(type), "COMD");
  std::vector<SettingRow> rows;
  if (!location.found()) return rows;
  // Rows are consecutive records from the key's offset inside the type's section; at most
  // kSettingCount are read even when the key counts more.
  for (int k = 0; k < location.count && k < kSettingCount; ++k)
    rows.push_back(parse_setting_row(file->record(first + location.offset + k, location.column, location.length)));
  return rows;
}

void clamp_settings(const std::vector<SettingRow>& rows, std::int32_t (&settings)[kSettingCount]) {
  for (std::size_t i = 0; i < rows.size() && i < kSettingCount; ++i) {
    const SettingRow& row = rows[i];
    // Example: minimum 5, maximum 50, factor 10: a stored 60 becomes 50. Only the first
    // kSettingCount values with a row are checked.
    if (settings[i] > row.maximum || settings[i] < row.minimum) settings[i] = row.minimum * row.factor;
  }
}

}  // namespace lbl
