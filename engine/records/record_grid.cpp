/*
 * Holds the records typed for a label as rows of cells plus one edit row: first one cell per input
 * object, then the quantity cell and, when same_number_cell() is non-negative, a same-number cell.
 * The edit row is filled from the label's objects or from a selected row, and store_edit_values
 * writes it back to the objects. list_marked replaces rows_ with a marked-only copy and keeps the
 * full list in kept_rows_ until unmark restores it. Rows are saved and loaded as delimited lines,
 * and GridRecordSource walks rows from the current one during a multi-print.
 */
#include "records/record_grid.h"

#include <QCollator>
#include <QFile>
#include <algorithm>
#include <fstream>
#include <numeric>

#include "base/file_io.h"
#include "text/big5.h"
#include "text/text_util.h"
#include "values/field_values.h"
#include "values/print_mode.h"
#include "values/sheet_values.h"

namespace lbl {

RecordGrid::RecordGrid(Label& label, int print_mode, char delimiter)
    : label_(label), print_mode_(print_mode), delimiter_(delimiter), inputs_(input_list(label.objects, label.count)) {
  // edit_ must be sized before show_object_values, which writes by index into the first
  // inputs_.size() cells.
  edit_.resize(static_cast<std::size_t>(cell_count()));
  show_object_values();
  // Quantity and same-number cells start at "1".
  edit_[static_cast<std::size_t>(quantity_cell())] = "1";
  if (same_number_cell() >= 0) edit_[static_cast<std::size_t>(same_number_cell())] = "1";
}

std::string RecordGrid::edit_field_name(int cell) const {
  if (cell < 0 || cell >= static_cast<int>(inputs_.size())) return {};
  return std::string(field_text(label_.objects[inputs_[static_cast<std::size_t>(cell)]].field_name));
}

void RecordGrid::set_edit_value(int cell, std::string value) {
  if (cell < 0 || cell >= cell_count()) return;
  // An input holds no more than its object's value field: what is typed is
  // what prints.
  if (cell < quantity_cell() && value.size() > kMaxValueBytes) value = std::string(cut_to_bytes(value, kMaxValueBytes));
  edit_[static_cast<std::size_t>(cell)] = std::move(value);
}

void RecordGrid::set_edit_current(int cell) {
  if (cell >= 0 && cell < cell_count()) edit_current_ = cell;
}

void RecordGrid::show_object_values() {
  for (std::size_t i = 0; i < inputs_.size(); ++i) edit_[i] = std::string(field_text(label_.objects[inputs_[i]].value));
}

int RecordGrid::store_edit_values() {
  // Only the input cells go back to the objects; the quantity cells stay in the grid.
  std::vector<std::string> values(edit_.begin(), edit_.begin() + static_cast<std::ptrdiff_t>(inputs_.size()));
  return store_record_values(label_.objects, inputs_, values);
}

void RecordGrid::select_row(int r) {
  if (r < 0 || r >= row_count()) return;
  current_ = r;
  const std::vector<std::string>& cells = rows_[static_cast<std::size_t>(r)].cells;
  // Cells a short row lacks are cleared, not left holding the previous row's values.
  for (std::size_t i = 0; i < edit_.size(); ++i) edit_[i] = i < cells.size() ? cells[i] : std::string();
}

void RecordGrid::toggle_mark(int r) {
  if (r < 0 || r >= row_count()) return;
  rows_[static_cast<std::size_t>(r)].marked = !rows_[static_cast<std::size_t>(r)].marked;
}

bool RecordGrid::any_marked() const {
  return std::any_of(rows_.begin(), rows_.end(), [](const GridRow& row) { return row.marked; });
}

std::optional<FixedLengthRefusal> RecordGrid::add() {
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    const LabelObject& o = label_.objects[inputs_[i]];
    // A length_rule of 1 with a positive length demands exactly that many bytes: with length 6,
    // "12345" is refused and no row is added.
    if (o.length_rule == 1 && o.length > 0 && edit_[i].size() != static_cast<std::size_t>(o.length))
      return FixedLengthRefusal{std::string(field_text(o.field_name)), o.length};
  }
  // The new row copies the whole edit row, quantity cells included, and becomes current.
  rows_.push_back(GridRow{edit_, false});
  current_ = row_count() - 1;
  return std::nullopt;
}

bool RecordGrid::modify() {
  // While marked rows are shown, rows_ is a copy that unmark replaces with kept_rows_, so a change
  // there would be lost.
  if (empty() || current_ < 0 || showing_marked_) return false;
  rows_[static_cast<std::size_t>(current_)].cells = edit_;
  return true;
}

bool RecordGrid::remove() {
  if (empty() || current_ < 0 || showing_marked_) return false;
  rows_.erase(rows_.begin() + current_);
  if (rows_.empty())
    current_ = -1;
  else
    current_ = std::min(current_, row_count() - 1);
  return true;
}

std::optional<int> RecordGrid::find(int cell, std::string_view text) {
  if (cell < 0 || cell >= cell_count()) return std::nullopt;
  for (int r = 0; r < row_count(); ++r) {
    const std::vector<std::string>& cells = rows_[static_cast<std::size_t>(r)].cells;
    std::string_view value = static_cast<std::size_t>(cell) < cells.size()
                                 ? std::string_view(cells[static_cast<std::size_t>(cell)])
                                 : std::string_view();
    // A case-sensitive prefix match: empty text matches the first row, and a row without that cell
    // matches only empty text.
    if (value.substr(0, text.size()) == text) {
      select_row(r);
      return r;
    }
  }
  return std::nullopt;
}

bool RecordGrid::sort(const std::function<void(int done, int total)>& progress) {
  if (empty()) return false;
  const int n = row_count();
  // Key building reports 1..n and reordering n+1..2n, each every 1024 rows and at the last: n=3000
  // gives 1, 1025, 2049, 3000, then 3001, 4025, 5049, 6000.
  const int total = 2 * n;
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<QCollatorSortKey> keys;
  keys.reserve(rows_.size());
  for (int r = 0; r < n; ++r) {
    std::string joined;
    for (const std::string& cell : rows_[static_cast<std::size_t>(r)].cells) {
      joined += cell;
      // Rows compare as whole joined lines, so the first cell decides first; the delimiter after
      // each cell keeps "ab","c" apart from "a","bc".
      joined += delimiter_;
    }
    // The Big5 text becomes a QString so the collator compares characters rather than bytes; each
    // key is built once per row.
    keys.push_back(collator.sortKey(big5_to_qstring(joined)));
    if (progress && (r % 1024 == 0 || r == n - 1)) progress(r + 1, total);
  }
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorting indices lets each row be moved once, and the stable sort keeps rows with equal keys in
  // their previous order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]) < 0;
  });
  std::vector<GridRow> sorted;
  sorted.reserve(rows_.size());
  for (int i = 0; i < n; ++i) {
    sorted.push_back(std::move(rows_[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]));
    if (progress && (i % 1024 == 0 || i == n - 1)) progress(n + i + 1, total);
  }
  rows_ = std::move(sorted);
  // The edit area is overwritten with the new first row.
  select_row(0);
  return true;
}

void RecordGrid::mark_all() {
  for (GridRow& row : rows_) row.marked = true;
}

bool RecordGrid::list_marked() {
  if (showing_marked_ || !any_marked()) return false;
  // unmark restores this copy and then clears every mark, so marks toggled in the marked view are
  // not kept.
  kept_rows_ = rows_;
  std::vector<GridRow> marked;
  for (const GridRow& row : rows_)
    if (row.marked) marked.push_back(row);
  rows_ = std::move(marked);
  showing_marked_ = true;
  // The edit area shows the highlighted row, so that a single print prints
  // what the user sees.
  select_row(0);
  return true;
}

bool RecordGrid::unmark() {
  bool changed = false;
  if (showing_marked_) {
    rows_ = std::move(kept_rows_);
    kept_rows_.clear();
    showing_marked_ = false;
    // current_ is reset first, so that an empty restored list, which select_row ignores, leaves no
    // row current.
    current_ = -1;
    select_row(0);
    changed = true;
  }
  for (GridRow& row : rows_) {
    // Once true, changed stays true, but every remaining row is still cleared.
    changed = changed || row.marked;
    row.marked = false;
  }
  return changed;
}

std::filesystem::path RecordGrid::default_record_path() const {
  std::string name(field_text(label_.header.name));
  // The last four characters give way to ".non": "ABCD.xyz" gives "ABCD.non"; a name of four
  // characters or fewer is kept whole.
  if (name.size() > 4) name.resize(name.size() - 4);
  std::filesystem::path base(name + ".non");
  // A relative name is placed in the label header's directory.
  if (base.is_absolute()) return base;
  return std::filesystem::path(std::string(field_text(label_.header.directory))) / base;
}

bool RecordGrid::save(const std::filesystem::path& path) const {
  std::string bytes;
  for (const GridRow& row : rows_) {
    for (const std::string& cell : row.cells) {
      bytes += cell;
      bytes += delimiter_;
    }
    // Every cell, the last included, is followed by the delimiter, and each row ends with CRLF.
    bytes += "\r\n";
  }
  return static_cast<bool>(save_file(path, bytes));
}

bool RecordGrid::load(const std::filesystem::path& path, const std::function<void(int done, int total)>& progress) {
  Result<std::string> bytes = read_file(path);
  if (!bytes) return false;
  load_bytes(*bytes, progress);
  return true;
}

void RecordGrid::load_bytes(std::string_view bytes, const std::function<void(int done, int total)>& progress) {
  // Progress runs on a fixed scale of 200 by bytes consumed, since the row count is known only at
  // the end.
  constexpr int kTotal = 200;
  if (progress) progress(0, kTotal);
  std::vector<GridRow> rows;
  RecordLayout layout;
  bool first = true;
  const char* begin = bytes.data();
  int shown = 0;
  for_each_line(bytes, [&](std::string_view line) {
    if (first) {
      // The first line decides the layout for the whole file.
      layout = detect_record_layout(line, delimiter_, label_.objects, inputs_, print_mode_);
      first = false;
    }
    rows.push_back(GridRow{record_fields(line, layout, inputs_.size()), false});
    if (progress) {
      int done = static_cast<int>(static_cast<double>(line.data() + line.size() - begin) * kTotal /
                                  static_cast<double>(std::max<std::size_t>(bytes.size(), 1)));
      if (done > shown) progress(shown = done, kTotal);
    }
  });
  rows_ = std::move(rows);
  kept_rows_.clear();
  showing_marked_ = false;
  current_ = -1;
  // An empty file leaves no row current and the edit area unchanged.
  if (!rows_.empty()) select_row(0);
  if (progress) progress(kTotal, kTotal);
}

GridButtonStates RecordGrid::button_states() const {
  GridButtonStates s;
  const bool rows = !empty();
  s.add = !showing_marked_;
  s.modify = rows && !showing_marked_;
  s.remove = rows && !showing_marked_;
  s.find = s.sort = s.mark_all = s.save = s.multi_print = rows;
  s.list_marked = !showing_marked_ && any_marked();
  // While the marked rows are shown alone, unmark is the way back to all
  // rows, also after every mark there was toggled off.
  s.unmark = showing_marked_ || any_marked();
  return s;
}

Record RecordGrid::to_record(const std::vector<std::string>& cells) const {
  Record record;
  const std::size_t n = inputs_.size();
  // Missing input cells become empty values; cell n is the quantity and n+1 the same number, read
  // only when print_mode_ is positive, and an absent cell is passed as null.
  record.values.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(std::min(n, cells.size())));
  record.values.resize(n);
  read_quantities(record, n < cells.size() ? &cells[n] : nullptr,
                  print_mode_ > 0 && n + 1 < cells.size() ? &cells[n + 1] : nullptr);
  return record;
}

Record RecordGrid::edit_record() const { return to_record(edit_); }

Record RecordGrid::row_record(int r) const { return to_record(rows_[static_cast<std::size_t>(r)].cells); }

bool RecordGrid::prepare_multi_print() {
  bool listed = false;
  // Marked rows are listed first so a multi-print covers only them; the first row is selected when
  // they were listed or when none is current.
  if (!showing_marked_ && any_marked()) listed = list_marked();
  if (current_ < 0 && !empty())
    select_row(0);
  else if (listed)
    select_row(0);
  return listed;
}

void RecordGrid::finish_multi_print() {
  // All rows come back with marks cleared, then the edit area shows the objects' values again.
  if (showing_marked_) unmark();
  show_object_values();
}

GridRecordSource::GridRecordSource(RecordGrid& grid)
    : grid_(grid), first_(std::max(grid.current_row(), 0)), next_(first_) {}

Record GridRecordSource::take() {
  // Each take makes its row current, so the edit area follows the print, then advances next_.
  grid_.select_row(next_);
  return grid_.row_record(next_++);
}

int grid_print_mode(const Label& label, const KeyedRecordFile& config) {
  int decided = decide_print_mode(label.objects, label.count, config, label.header.printer_type);
  // The grid does not know the printer's language; the job runner lowers
  // the mode for a printer without counters.
  return job_print_mode(decided, label.header, true);
}

// Delegates to the free function of the same name, with this grid's label as the target.
void RecordGrid::keep_printed_values(const Label& printed) { lbl::keep_printed_values(printed, label_); }

}  // namespace lbl
