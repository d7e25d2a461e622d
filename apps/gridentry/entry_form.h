#pragma once
// The one-record entry form: a row per input field and per quantity, each
// value typed or picked through the field's editor, a picture area for
// choices that name pictures, and the buttons that print the record at
// once, store it in the holding grid or open the holding grid.

#include <QDialog>
#include <string>
#include <vector>

#include "apps/gridentry/entry_environment.h"
#include "entry/entry_label.h"
#include "entry/holding_grid.h"

class QPushButton;
class QTableWidget;

namespace lbl::entry {

class FieldEditorDelegate;
class PictureArea;

class EntryForm : public QDialog {
  Q_OBJECT
 public:
  EntryForm(const EntryEnvironment& environment, const EntryLabel& label, HoldingGrid& grid, QWidget* parent = nullptr);

  QTableWidget* table() const { return table_; }
  PictureArea* picture() const { return picture_; }
  FieldEditorDelegate* delegate() const { return delegate_; }
  QPushButton* print_button() const { return print_; }
  QPushButton* store_button() const { return store_; }
  QPushButton* holding_button() const { return holding_; }
  QPushButton* close_button() const { return close_; }

  // The rows' values as cells (Big5).
  std::vector<std::string> cells() const;
  void set_value(int row, const QString& text);

  void print_now();
  void store();
  void open_holding();

 private:
  void show_field_picture(const InputField& field, const QString& text);

  const EntryEnvironment& environment_;
  const EntryLabel& label_;
  HoldingGrid& grid_;
  QTableWidget* table_;
  PictureArea* picture_;
  FieldEditorDelegate* delegate_;
  QPushButton* print_;
  QPushButton* store_;
  QPushButton* holding_;
  QPushButton* close_;
};

}  // namespace lbl::entry
