#pragma once
// Lists of the main configuration file as the dialogs show them: values
// without their blank padding, an absent key giving an empty list.

#include <string>
#include <string_view>
#include <vector>

#include "config/keyed_record_file.h"

namespace lbl {

std::vector<std::string> config_list(const KeyedRecordFile& config, int first, int last, std::string_view key);
// Value k of a key of the global section (records 0 to 30), trimmed; empty
// when absent.
std::string global_item(const KeyedRecordFile& config, std::string_view key, int k);
// The printer type prints through the system's printer driver: its DRIVE
// value begins with "1".
bool type_prints_through_driver(const KeyedRecordFile& config, int type);

// Printer types beyond this have no section in the file.
constexpr int kMaxPrinterType = 9999;
// Values of a key of printer type t's section (records t x 100 + 200 to
// t x 100 + 210), trimmed; when absent an empty list, or with no_use the
// single entry "No Use".
std::vector<std::string> type_list(const KeyedRecordFile& config, int type, std::string_view key, bool no_use = false);
// Value k of a key of printer type t's section, trimmed; empty when absent.
std::string type_item(const KeyedRecordFile& config, int type, std::string_view key, int k);

}  // namespace lbl
