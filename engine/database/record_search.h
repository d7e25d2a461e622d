#pragma once
// Searching and sorting records of the database front ends. A search row
// names a column, a value and a way to compare; a record is accepted when
// every row in use holds. Values compare as bytes, only as many as the value
// box held when the search started. The search runs over the values already
// read, so no search value ever becomes part of an SQL text.

#include <string>
#include <vector>

#include "database/print_rows.h"

namespace lbl::database {

enum class SearchMode { kNotUsed, kEqual, kBeginsWith, kGreater, kLess };

struct SearchRow {
  std::size_t column = 0;
  std::string value;
  SearchMode mode = SearchMode::kNotUsed;
};

bool any_in_use(const std::vector<SearchRow>& rows);

// length: L, the length of the text in the value box when the search started.
bool value_matches(std::string_view field, std::string_view value, SearchMode mode, std::size_t length);
bool record_accepted(const std::vector<std::string>& record, const std::vector<SearchRow>& rows, std::size_t length);

// Sorts rows by a column: the key is the column's text, then every column
// in order, each followed by ";", compared without regard to ASCII case;
// descending is the reverse of ascending.
void sort_rows(std::vector<PrintRow>& rows, std::size_t column, bool descending);

}  // namespace lbl::database
