#include "forms/config_lists.h"

#include "text/text_util.h"

namespace lbl {

std::vector<std::string> config_list(const KeyedRecordFile& config, int first, int last, std::string_view key) {
  std::vector<std::string> list;
  if (!config.lookup(first, last, key).found()) return list;
  for (const std::string& value : config.values(first, last, key)) list.push_back(trim_right(value));
  return list;
}

std::string global_item(const KeyedRecordFile& config, std::string_view key, int k) {
  if (k < 0) return {};
  return trim_right(config.value(kGlobalFirst, kGlobalLast, key, k));
}

bool type_prints_through_driver(const KeyedRecordFile& config, int type) {
  return global_item(config, "DRIVE", type).starts_with('1');
}

}  // namespace lbl
