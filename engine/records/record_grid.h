#pragma once
// The record grid: the values of a label's input objects typed into an edit
// area, held as rows, saved to and loaded from record files, found, sorted,
// marked and handed to print jobs. Plain engine logic; the record grid window
// shows it and calls these operations, and jobprint drives it without any
// window.
//
// Rows are counted from 0 here; the window numbers them from 1 in its
// sequence column. Every text is Big5 bytes, as in the label model.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/keyed_record_file.h"
#include "i18n/string_ids.h"
#include "model/label_model.h"
#include "records/record_lines.h"

namespace lbl {

// What the file and find panel is doing.
enum class GridPanelMode : int { kNone = 0, kFind = 1, kLoad = 2, kSave = 3 };

struct GridRow {
  // The input values, Q and, when serial numbers are counted, C: the fields
  // of a record line, as text.
  std::vector<std::string> cells;
  bool marked = false;
  bool operator==(const GridRow&) const = default;
};

// Which buttons can be used.
struct GridButtonStates {
  bool single_print = true;
  bool add = true;
  bool modify = false;
  bool remove = false;
  bool find = false;
  bool sort = false;
  bool mark_all = false;
  bool unmark = false;
  bool list_marked = false;
  bool save = false;
  bool load = true;
  bool multi_print = false;
  bool operator==(const GridButtonStates&) const = default;
};

// A value that add refused: the field must be exactly `length` bytes long.
struct FixedLengthRefusal {
  std::string field_name;  // Big5
  int length = 0;
};

class RecordGrid {
 public:
  // The grid over the label's input objects. print_mode decides whether the
  // rows carry the same-number quantity C; delimiter is the label's field
  // delimiter for record files.
  RecordGrid(Label& label, int print_mode, char delimiter);

  Label& label() { return label_; }
  const Label& label() const { return label_; }
  int print_mode() const { return print_mode_; }
  char delimiter() const { return delimiter_; }
  const std::vector<int>& inputs() const { return inputs_; }
  // Cells per row: the inputs, Q and (print mode above 0) C.
  int cell_count() const { return static_cast<int>(inputs_.size()) + 1 + (print_mode_ > 0 ? 1 : 0); }
  int quantity_cell() const { return static_cast<int>(inputs_.size()); }
  // -1 when the rows carry no C.
  int same_number_cell() const { return print_mode_ > 0 ? quantity_cell() + 1 : -1; }

  // ---- Edit area: one row per cell.
  // The field name of an input row; empty for the quantity rows.
  std::string edit_field_name(int cell) const;
  const std::string& edit_value(int cell) const { return edit_[static_cast<std::size_t>(cell)]; }
  // An input value longer than an object's value field holds is cut to it,
  // on a character boundary.
  void set_edit_value(int cell, std::string value);
  // The edit area's current row, which find searches by.
  int edit_current() const { return edit_current_; }
  void set_edit_current(int cell);
  // The input rows show the objects' values again (after a print job).
  void show_object_values();
  // After a print job: the label takes the values the job printed, so that
  // serial numbers advanced by printing go on from there.
  void keep_printed_values(const Label& printed);
  // Leaving the edit area: the input rows become the objects' values.
  // Returns the number of values that had to be cut to fit an object.
  int store_edit_values();

  // ---- Record list.
  bool empty() const { return rows_.empty(); }
  int row_count() const { return static_cast<int>(rows_.size()); }
  const GridRow& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }
  const std::vector<GridRow>& rows() const { return rows_; }
  // -1 when the list is empty.
  int current_row() const { return current_; }
  // Makes r current and copies its cells into the edit area.
  void select_row(int r);
  void toggle_mark(int r);
  bool any_marked() const;
  // The marked rows are shown alone; the full list is kept aside.
  bool showing_marked() const { return showing_marked_; }

  // ---- Operations. Each returns whether it changed anything.
  // Appends the edit area as a new row (or fills the empty list's row).
  // Refused, with nothing added, when an input with a fixed length has a
  // value of another length.
  std::optional<FixedLengthRefusal> add();
  bool modify();
  bool remove();
  // The first row whose cell begins with text (compared over the length of
  // text, byte for byte) becomes current. None when no row matches.
  std::optional<int> find(int cell, std::string_view text);
  // Rows in ascending order of their cells joined with the delimiter,
  // compared as the system's locale compares text, ignoring case. Rows keep
  // their marks. progress receives 0 to 2 x rows.
  bool sort(const std::function<void(int done, int total)>& progress = {});
  void mark_all();
  // Shows the marked rows alone. Nothing happens when no row is marked or
  // they are already shown alone (the full list stays as it was kept).
  bool list_marked();
  // All rows again when the marked rows were shown alone; every mark cleared.
  bool unmark();

  // The label name without its four-character extension, with ".non", in
  // the label's directory.
  std::filesystem::path default_record_path() const;
  // Every row as a record line. False when the file cannot be written; a file
  // that existed is then left as it was.
  bool save(const std::filesystem::path& path) const;
  // Replaces the rows with the file's record lines (row 0 current). False
  // when the file cannot be opened; the rows stay. progress receives 0 to 200.
  bool load(const std::filesystem::path& path, const std::function<void(int done, int total)>& progress = {});
  // The same from a file's bytes.
  void load_bytes(std::string_view bytes, const std::function<void(int done, int total)>& progress = {});

  GridButtonStates button_states() const;

  // ---- Printing.
  // The edit area as a record (single print).
  Record edit_record() const;
  Record row_record(int r) const;
  // Before a multi print: lists the marked rows when some are marked and
  // makes row 0 current when none is. Returns whether it listed marked rows.
  bool prepare_multi_print();
  // After a multi print: the edit area shows the objects' values; listed
  // marked rows go back to the full, unmarked list.
  void finish_multi_print();

 private:
  Record to_record(const std::vector<std::string>& cells) const;

  Label& label_;
  int print_mode_;
  char delimiter_;
  std::vector<int> inputs_;
  std::vector<std::string> edit_;
  int edit_current_ = 0;
  std::vector<GridRow> rows_;
  int current_ = -1;
  bool showing_marked_ = false;
  std::vector<GridRow> kept_rows_;  // the full list while the marked rows are shown
};

// The rows of a multi print, from the grid's current row to the last: each
// row taken becomes the grid's current row and fills its edit area, as the
// job moves down the list.
class GridRecordSource : public RecordSource {
 public:
  explicit GridRecordSource(RecordGrid& grid);
  bool at_end() const override { return next_ >= grid_.row_count(); }
  Record take() override;
  std::size_t size() const override { return static_cast<std::size_t>(grid_.row_count() - first_); }

 private:
  RecordGrid& grid_;
  int first_;
  int next_;
};

// The print mode of the grid for a label: the decision of the value
// pipeline, raised to program-counted serials for labels printed in reverse.
int grid_print_mode(const Label& label, const KeyedRecordFile& config);

}  // namespace lbl
