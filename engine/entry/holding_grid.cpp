/*
 * Keeps one label's records in memory, each row a vector of data_columns_ cells plus a mark, and
 * carries out the grid window's edits, moves, marks, searches and sorts on them by row index from
 * 0. Rows enter through append and load_bytes, which give every row exactly data_columns_ cells;
 * sort and file_bytes then index cells up to data_columns_ without checking the row's size.
 * Narrowing moves a copy of the full list into kept_rows_ until restore_rows swaps it back.
 * file_bytes writes the line shape that load_bytes demands, so a saved grid loads again.
 */
#include "entry/holding_grid.h"

#include <algorithm>

#include "base/file_io.h"
#include "entry/entry_record_line.h"
#include "entry/entry_string_ids.h"
#include "entry/text_files.h"
#include "text/text_util.h"

namespace lbl::entry {

// A negative column count is taken as 0, so rows then hold no cells.
HoldingGrid::HoldingGrid(int data_columns) : data_columns_(std::max(data_columns, 0)) {}

void HoldingGrid::append(const std::vector<std::string>& cells) {
  HoldingRow row;
  // Sizing to data_columns_ first gives missing cells an empty text and leaves no room for extra
  // ones, so every row keeps exactly data_columns_ cells.
  row.cells.resize(static_cast<std::size_t>(data_columns_));
  for (std::size_t i = 0; i < row.cells.size() && i < cells.size(); ++i) row.cells[i] = cell_text(cells[i]);
  rows_.push_back(std::move(row));
}

void HoldingGrid::set_cell(int r, int column, std::string_view text) {
  if (!in_rows(r) || column < 0 || column >= data_columns_) return;
  rows_[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(column)] = cell_text(text);
}

void HoldingGrid::remove_rows(int first, int last) {
  first = std::max(first, 0);
  // Clamping first -3 and last 10 on 4 rows removes rows 0 to 3; on an empty grid last becomes -1
  // and nothing is removed.
  last = std::min(last, record_count() - 1);
  if (first > last) return;
  rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
}

void HoldingGrid::toggle_mark(int r) {
  if (in_rows(r)) rows_[static_cast<std::size_t>(r)].marked = !rows_[static_cast<std::size_t>(r)].marked;
}

// Only sets marks and never clears them; the range is clamped like remove_rows, and an empty range
// changes nothing.
void HoldingGrid::mark_rows(int first, int last) {
  for (int r = std::max(first, 0); r <= last && r < record_count(); ++r)
    rows_[static_cast<std::size_t>(r)].marked = true;
}

void HoldingGrid::clear_marks() {
  for (HoldingRow& row : rows_) row.marked = false;
}

bool HoldingGrid::any_marked() const {
  return std::any_of(rows_.begin(), rows_.end(), [](const HoldingRow& row) { return row.marked; });
}

std::vector<int> HoldingGrid::marked_rows() const {
  std::vector<int> marked;
  for (int r = 0; r < record_count(); ++r)
    if (rows_[static_cast<std::size_t>(r)].marked) marked.push_back(r);
  return marked;
}

bool HoldingGrid::keep_marked() {
  // The whole list is copied into kept_rows_ before the unmarked rows are erased; a second
  // narrowing would overwrite that copy, which is why it is refused while narrowed.
  if (narrowed_ || !any_marked()) return false;
  kept_rows_ = rows_;
  std::erase_if(rows_, [](const HoldingRow& row) { return !row.marked; });
  narrowed_ = true;
  return true;
}

bool HoldingGrid::restore_rows() {
  if (!narrowed_) return false;
  // The kept list replaces the current rows wholesale, so cell edits, marks or moves made while
  // narrowed do not come back with it.
  rows_ = std::move(kept_rows_);
  kept_rows_.clear();
  narrowed_ = false;
  return true;
}

// On rows A B C D E with first 2 and last 3 (C, D): kUp gives A C D B E and returns 1; kDown gives
// A B E C D and returns 3; kTop gives C D A B E and returns 0; kBottom gives A B E C D and returns
// 5 - 2 = 3. Each case is a single std::rotate that swaps the block with the rows it passes.
int HoldingGrid::move_rows(int first, int last, RowMove move) {
  first = std::max(first, 0);
  last = std::min(last, record_count() - 1);
  if (first > last) return first;
  auto begin = rows_.begin();
  switch (move) {
    case RowMove::kUp:
      if (first == 0) return first;
      std::rotate(begin + first - 1, begin + first, begin + last + 1);
      return first - 1;
    case RowMove::kDown:
      if (last == record_count() - 1) return first;
      std::rotate(begin + first, begin + last + 1, begin + last + 2);
      return first + 1;
    case RowMove::kTop: std::rotate(begin, begin + first, begin + last + 1); return 0;
    case RowMove::kBottom:
      std::rotate(begin + first, begin + last + 1, rows_.end());
      return record_count() - (last - first + 1);
  }
  return first;
}

// Cells are compared byte for byte, so unlike sort this search tells upper from lower case.
std::optional<int> HoldingGrid::find(int column, std::string_view text) const {
  if (column < 0 || column >= data_columns_) return std::nullopt;
  for (int r = 0; r < record_count(); ++r)
    if (rows_[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(column)] == text) return r;
  return std::nullopt;
}

namespace {

// Returns -1, 0 or 1; when all common bytes match, the shorter text comes first, so "AB" sorts
// before "ab1".
int compare_ignoring_case(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto fold = [](char c) { return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
    const unsigned char x = fold(a[i]);
    const unsigned char y = fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
    // The trail byte of a two-byte character is compared as it is.
    if (is_lead_byte(a[i]) && i + 1 < n) {
      ++i;
      const auto tx = static_cast<unsigned char>(a[i]);
      const auto ty = static_cast<unsigned char>(b[i]);
      if (tx != ty) return tx < ty ? -1 : 1;
    }
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

void HoldingGrid::sort(int column, const std::function<void(int, int)>& progress) {
  if (column < 0 || column >= data_columns_) return;
  // Progress is reported only twice, before and after the sort, as 0 and then twice the row count.
  const int total = 2 * record_count();
  // The order of comparison: the chosen column, the others in their order.
  std::vector<std::size_t> order{static_cast<std::size_t>(column)};
  for (int c = 0; c < data_columns_; ++c)
    if (c != column) order.push_back(static_cast<std::size_t>(c));
  if (progress) progress(0, total);
  // std::stable_sort keeps rows that are equal in every cell and in the mark in their old order.
  std::stable_sort(rows_.begin(), rows_.end(), [&](const HoldingRow& a, const HoldingRow& b) {
    for (std::size_t c : order)
      if (int result = compare_ignoring_case(a.cells[c], b.cells[c]); result != 0) return result < 0;
    return !a.marked && b.marked;  // "" before "v"
  });
  if (progress) progress(total, total);
}

// With 3 rows and current 0, up and top are off while down and bottom are on; with current 2 it is
// the reverse; current -1 turns every move off.
HoldingButtons HoldingGrid::buttons(int current) const {
  const int count = record_count();
  HoldingButtons b;
  b.records = count >= 1;
  b.move_up = count >= 1 && current > 0;
  b.move_top = count >= 2 && current > 0;
  b.move_down = count >= 1 && current >= 0 && current < count - 1;
  b.move_bottom = count >= 2 && current >= 0 && current < count - 1;
  b.restore = narrowed_;
  b.keep_marked = count >= 1 && !narrowed_;
  return b;
}

std::string HoldingGrid::file_bytes() const {
  // data_columns_ is tested first so that cells.back() is only read from a row that has cells.
  if (rows_.empty() || (rows_.size() == 1 && (data_columns_ == 0 || rows_.front().cells.back().empty()))) return {};
  std::string bytes;
  for (const HoldingRow& row : rows_) {
    // Each cell is followed by ";", so a line holds exactly data_columns_ separators and ends with
    // one, which is the shape load_bytes checks for.
    for (const std::string& cell : row.cells) {
      bytes += cell;
      bytes += ';';
    }
    bytes += "\r\n";
  }
  return bytes;
}

Status HoldingGrid::save(const std::filesystem::path& path) const { return save_file(path, file_bytes()); }

RecordFileLoad HoldingGrid::load_bytes(std::string_view bytes) {
  if (bytes.empty()) return RecordFileLoad::kEmpty;
  std::vector<HoldingRow> rows;
  RecordFileLoad result = RecordFileLoad::kLoaded;
  // Rows are built in a local list and moved in only after every line has passed, so a refused
  // file leaves rows_, marks and narrowing untouched; once result is no longer kLoaded the
  // remaining lines are skipped.
  for_each_line(bytes, [&](std::string_view line) {
    if (result != RecordFileLoad::kLoaded) return;
    // With 3 columns, "a;b;c;" passes with three ";" and a final ";"; these two checks ensure that
    // each find below meets a ";", so end is never npos.
    if (std::count(line.begin(), line.end(), ';') != data_columns_ || (data_columns_ > 0 && line.back() != ';')) {
      result = RecordFileLoad::kMismatch;
      return;
    }
    HoldingRow row;
    row.cells.reserve(static_cast<std::size_t>(data_columns_));
    std::size_t pos = 0;
    for (int c = 0; c < data_columns_; ++c) {
      std::size_t end = line.find(';', pos);
      // An overlong cell refuses the whole file instead of being cut.
      if (end - pos > kMaxCellBytes) {
        result = RecordFileLoad::kOverlong;
        return;
      }
      row.cells.emplace_back(line.substr(pos, end - pos));
      pos = end + 1;
    }
    rows.push_back(std::move(row));
  });
  if (result != RecordFileLoad::kLoaded) return result;
  // Bytes that yield no line count as an empty file.
  if (rows.empty()) return RecordFileLoad::kEmpty;
  rows_ = std::move(rows);
  // Loaded rows carry no mark, and any narrowing is dropped together with its kept list.
  kept_rows_.clear();
  narrowed_ = false;
  return result;
}

int HoldingGrid::load(const std::filesystem::path& path) {
  TextFile file = read_text_file(path, kMaxRecordFileBytes);
  // kEmpty is checked before ok() because problem_message gives 0 for it, which would read as
  // success here.
  if (file.problem == TextFileProblem::kEmpty) return kMsgEmptyRecordFile;
  if (!file.ok()) return problem_message(file.problem);
  switch (load_bytes(file.bytes)) {
    case RecordFileLoad::kLoaded: return 0;
    case RecordFileLoad::kEmpty: return kMsgEmptyRecordFile;
    case RecordFileLoad::kMismatch: return kMsgRecordFileMismatch;
    case RecordFileLoad::kOverlong: return kMsgValueOverlong;
  }
  return kMsgRecordFileMismatch;
}

}  // namespace lbl::entry
