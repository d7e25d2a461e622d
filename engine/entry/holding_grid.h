#pragma once
// The holding grid: the records prepared for one label, each with its data
// cells (the input fields, then "列印張數" and, with serial numbers,
// "同號張數") and its mark. Browsed, edited, marked, moved, found, sorted,
// narrowed to the marked records and back, saved to and loaded from record
// files. Plain engine logic under the holding grid window.
//
// Rows are counted from 0 here; the window numbers them from 1. With no
// record the window shows one empty row. Cells are Big5 bytes and never hold
// ";", CR or LF (entry_record_line.h).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace lbl::entry {

struct HoldingRow {
  std::vector<std::string> cells;
  bool marked = false;
  bool operator==(const HoldingRow&) const = default;
};

// Which buttons can be used.
struct HoldingButtons {
  bool records = false;  // browse, modify, delete, mark, find, sort, save, print
  bool move_up = false;
  bool move_top = false;
  bool move_down = false;
  bool move_bottom = false;
  bool keep_marked = false;
  bool restore = false;
  bool operator==(const HoldingButtons&) const = default;
};

enum class RowMove { kUp, kDown, kTop, kBottom };

// Why a record file was not taken.
enum class RecordFileLoad { kLoaded, kEmpty, kMismatch, kOverlong };

class HoldingGrid {
 public:
  explicit HoldingGrid(int data_columns);

  int data_columns() const { return data_columns_; }
  int record_count() const { return static_cast<int>(rows_.size()); }
  const std::vector<HoldingRow>& rows() const { return rows_; }
  const HoldingRow& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }

  // "存入暫存區": the cells (missing ones empty, extra ones dropped, each
  // through cell_text) as a new last row.
  void append(const std::vector<std::string>& cells);
  // Cell editing ("修改"); rows and columns outside the grid are passed over.
  void set_cell(int r, int column, std::string_view text);

  // "刪除": removes rows first to last (clamped to the rows).
  void remove_rows(int first, int last);

  void toggle_mark(int r);
  void mark_rows(int first, int last);
  void clear_marks();
  bool any_marked() const;
  std::vector<int> marked_rows() const;

  // "集中篩選": only the marked rows stay, in their order; the full list is
  // kept aside. False, with nothing changed, when no row is marked or the
  // list is already narrowed.
  bool keep_marked();
  // "重新置放": the full list kept aside comes back as it was.
  bool restore_rows();
  bool narrowed() const { return narrowed_; }

  // Moves rows first to last one up, one down, to the top or to the bottom.
  // Returns the block's new first row (unchanged when it cannot move).
  int move_rows(int first, int last, RowMove move);

  // The first row whose cell in column equals text exactly (case and
  // length). None when no row does.
  std::optional<int> find(int column, std::string_view text) const;

  // Sorts the rows by column, then by the other data columns in their order,
  // then by the mark; texts compare byte by byte with ASCII letters in either
  // case alike. Equal rows keep their order. progress receives done and total
  // (twice the rows).
  void sort(int column, const std::function<void(int done, int total)>& progress = {});

  HoldingButtons buttons(int current) const;

  // The record file: every row one line, each data cell followed by ";", CR
  // LF. Empty when there is nothing to save (no record, or a single record
  // whose last cell is empty).
  std::string file_bytes() const;
  Status save(const std::filesystem::path& path) const;
  // Takes the rows of a record file: every line must hold one ";" per data
  // column, end with its last ";" and hold no cell longer than a cell may be. Marks are cleared and the
  // list is no longer narrowed. The rows stay as they were on any refusal.
  RecordFileLoad load_bytes(std::string_view bytes);
  // The same from a file: 0 when taken, otherwise the message that names
  // the file (missing, too large, not Big5, empty, not matching the fields,
  // a value too long).
  int load(const std::filesystem::path& path);

 private:
  bool in_rows(int r) const { return r >= 0 && r < record_count(); }

  int data_columns_;
  std::vector<HoldingRow> rows_;
  std::vector<HoldingRow> kept_rows_;
  bool narrowed_ = false;
};

}  // namespace lbl::entry
