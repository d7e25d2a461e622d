#pragma once
// The search window of the record window: one row per field with a value
// and a way to compare ("不使用", "全部相同", "部份相同", "大於", "小於").
// Clicking a row loads its value and mode into the value box and the mode
// group; editing them writes them back. The length of the value box when
// the search starts is how many bytes every row compares.

#include <QDialog>
#include <functional>

#include "apps/database/front_end.h"
#include "database/record_search.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lbl::database {

class TSearchForm : public QDialog {
  Q_OBJECT
 public:
  // with_transfer: the database side's form, with "直接轉入"; its start
  // button calls on_start and the window stays open until cancelled.
  TSearchForm(const FrontEnd& front_end, const QStringList& field_headers, bool with_transfer = false,
              QWidget* parent = nullptr);

  std::function<void()> on_start;
  bool transfer_directly() const;

  std::vector<SearchRow> rows() const { return rows_; }
  // L: the bytes of the value box (Big5) when the search starts.
  std::size_t compare_length() const;
  void select_row(int row);
  void set_value(const QString& value);
  void set_mode(SearchMode mode);

  QTableWidget* grid() const { return grid_; }
  QLineEdit* value_box() const { return value_; }
  QPushButton* start_button() const { return start_; }
  QCheckBox* transfer_box() const { return transfer_; }

 private:
  void show_row(int row);
  const FrontEnd& front_end_;
  std::vector<SearchRow> rows_;
  int current_ = 0;
  QTableWidget* grid_;
  QLineEdit* value_;
  QButtonGroup* modes_;
  QPushButton* start_;
  QPushButton* cancel_;
  QCheckBox* transfer_ = nullptr;
};

// The database side's search: with "直接轉入"; its start button calls
// on_start and the window stays open until cancelled.
class TDataSeekForm : public TSearchForm {
  Q_OBJECT
 public:
  TDataSeekForm(const FrontEnd& front_end, const QStringList& field_headers, QWidget* parent = nullptr)
      : TSearchForm(front_end, field_headers, true, parent) {
    setObjectName("TDataSeekForm");
  }
};

}  // namespace lbl::database
