#pragma once
// Small user-state files beside the programs: serial settings, the chosen
// spooler printer, and the printer settings rows of a printer type.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "config/header_fields.h"

namespace lbl {

// com_port.set: five 32-bit little-endian integers.
struct SerialSettings {
  std::int32_t port = 1;       // 0 COM1, 1 COM2
  std::int32_t baud = 0;       // 0 19200, 1 9600, 2 4800, 3 2400
  std::int32_t data_bits = 0;  // 0 eight, 1 seven
  std::int32_t parity = 0;     // 0 none, 1 even, 2 odd
  std::int32_t stop_bits = 0;  // 0 one, 1 two

  int baud_rate() const;
  bool operator==(const SerialSettings&) const = default;
};
constexpr std::size_t kSerialSettingsBytes = 20;
static_assert(sizeof(SerialSettings) == kSerialSettingsBytes);

// A missing or short file gives the defaults; an index outside its list is
// replaced by that field's default.
SerialSettings read_serial_settings(const std::filesystem::path& path);
bool write_serial_settings(const std::filesystem::path& path, const SerialSettings& settings);

// LocalPrn.ini: one line, "queue on device-uri". Empty when missing: the
// default printer is used.
std::string read_local_printer(const std::filesystem::path& path);
bool write_local_printer(const std::filesystem::path& path, const std::string& printer);

// One COMD row of a printer type: a printer setting as the label format
// dialog and the generators see it.
struct SettingRow {
  std::string name;      // columns 0-19, trailing blanks removed
  std::string list_key;  // columns 21-28, trailing blanks removed
  int kind = 0;          // 0 free number, 1 bounded number, 2 choice, 3 editable choice
  int minimum = 0;
  int maximum = 0;
  int factor = 0;
  int fifth = 0;
  std::string short_text;  // up to 2 characters
  std::string long_text;   // up to 20 characters
};

SettingRow parse_setting_row(std::string_view value);
// The COMD rows of printer type t (at most 30); empty when the key is absent.
std::vector<SettingRow> read_settings_list(const std::filesystem::path& config_path, int type);
// A stored setting outside its row's bounds becomes minimum x factor.
void clamp_settings(const std::vector<SettingRow>& rows, std::int32_t (&settings)[kSettingCount]);

}  // namespace lbl
