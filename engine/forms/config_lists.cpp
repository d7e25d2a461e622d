/*
 * Reads lists and single values from the configuration file for the dialogs, trimming the padding
 * on the right. Global keys come from a fixed record range; a printer type's keys come from its
 * own section, found by type_section_first and type_section_last. Out-of-range types or indices
 * give empty results instead of lookups.
 */
#include "forms/config_lists.h"

#include "text/text_util.h"

namespace lbl {

std::vector<std::string> config_list(const KeyedRecordFile& config, int first, int last, std::string_view key) {
  std::vector<std::string> list;
  // The key is looked up first, so an absent key returns an empty list before any values are read.
  if (!config.lookup(first, last, key).found()) return list;
  for (const std::string& value : config.values(first, last, key)) list.push_back(trim_right(value));
  return list;
}

std::string global_item(const KeyedRecordFile& config, std::string_view key, int k) {
  // A negative index, such as -1 for "none", gives an empty value.
  if (k < 0) return {};
  return trim_right(config.value(kGlobalFirst, kGlobalLast, key, k));
}

bool type_prints_through_driver(const KeyedRecordFile& config, int type) {
  return global_item(config, "DRIVE", type).starts_with('1');
}

std::vector<std::string> type_list(const KeyedRecordFile& config, int type, std::string_view key, bool no_use) {
  std::vector<std::string> list;
  if (type >= 0 && type <= kMaxPrinterType) {
    for (const std::string& value : config.values(type_section_first(type), type_section_last(type), key, no_use))
      list.push_back(trim_right(value));
  }
  // Only an empty result with no_use is given the single "No Use" entry; a type out of range lands
  // here too.
  if (list.empty() && no_use) list.emplace_back("No Use");
  return list;
}

std::string type_item(const KeyedRecordFile& config, int type, std::string_view key, int k) {
  if (type < 0 || type > kMaxPrinterType || k < 0) return {};
  return trim_right(config.value(type_section_first(type), type_section_last(type), key, k));
}

}  // namespace lbl
