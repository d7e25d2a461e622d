/*
 * Filters records against search rows and sorts print rows. record_accepted checks each search row
 * in use through value_matches, which compares raw bytes of at most length bytes from each side.
 * sort_rows builds one text key per row and sorts the keys with ASCII case folding, then rebuilds
 * the rows in key order.
 */
#include "database/record_search.h"

#include <algorithm>
#include <cstring>

namespace lbl::database {

namespace {

// The first length bytes of text (all of it when shorter).
std::string_view head(std::string_view text, std::size_t length) {
  return text.substr(0, std::min(length, text.size()));
}

int compare_bytes(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  // memcmp is skipped for n == 0 because a view's data pointer may then be null.
  const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  if (c != 0) return c;
  // With an equal common prefix the shorter text orders first, so "ab" comes before "abc".
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

unsigned char fold(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Only ASCII A to Z fold; all other bytes compare unchanged.
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

bool less_folded(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return fold(x) < fold(y); });
}

std::string sort_key(const PrintRow& row, std::size_t column) {
  // A missing column gives an empty first part. The whole row follows to break ties: rows
  // {"b","x"} and {"B","a"} on column 0 give keys "b;b;x;" and "B;B;a;", so the second sorts
  // first.
  std::string key = column < row.size() ? row[column] + ";" : std::string(";");
  for (const std::string& cell : row) key += cell + ";";
  return key;
}

}  // namespace

bool any_in_use(const std::vector<SearchRow>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const SearchRow& row) { return row.mode != SearchMode::kNotUsed; });
}

bool value_matches(std::string_view field, std::string_view value, SearchMode mode, std::size_t length) {
  switch (mode) {
    case SearchMode::kNotUsed: return true;
    case SearchMode::kEqual: return field == value;
    // Both sides are cut to length: with length 2, value "ab" begins "abz". With length 3 it does
    // not, because "ab" and "abz" differ in size. kEqual ignores length.
    case SearchMode::kBeginsWith: return compare_bytes(head(value, length), head(field, length)) == 0;
    // The value is the left operand, so kGreater holds when the field's head sorts above the
    // value's head.
    case SearchMode::kGreater: return compare_bytes(head(value, length), head(field, length)) < 0;
    case SearchMode::kLess: return compare_bytes(head(value, length), head(field, length)) > 0;
  }
  return false;
}

bool record_accepted(const std::vector<std::string>& record, const std::vector<SearchRow>& rows, std::size_t length) {
  for (const SearchRow& row : rows) {
    if (row.mode == SearchMode::kNotUsed) continue;
    const std::string_view field =
        row.column < record.size() ? std::string_view(record[row.column]) : std::string_view();
    if (!value_matches(field, row.value, row.mode, length)) return false;
  }
  return true;
}

void sort_rows(std::vector<PrintRow>& rows, std::size_t column, bool descending) {
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) keys.emplace_back(sort_key(rows[i], column), i);
  // stable_sort keeps equal keys in input order; the reverse for descending also reverses that
  // order.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return less_folded(a.first, b.first); });
  if (descending) std::reverse(keys.begin(), keys.end());
  std::vector<PrintRow> sorted;
  sorted.reserve(rows.size());
  for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
  rows = std::move(sorted);
}

}  // namespace lbl::database
