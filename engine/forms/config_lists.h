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

}  // namespace lbl
