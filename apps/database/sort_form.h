#pragma once
// The print grid's sort window: a field column and an order; "開始排序"
// closes it with OK, and the caller sorts.

#include <QDialog>

#include "apps/database/front_end.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace lbl::database {

class TSortForm : public QDialog {
  Q_OBJECT
 public:
  TSortForm(const FrontEnd& front_end, const QStringList& field_headers, QWidget* parent = nullptr);

  int column() const;  // the chosen field column, from 0
  bool descending() const;
  QComboBox* field_box() const { return fields_; }
  QRadioButton* descending_button() const { return descending_; }
  QPushButton* start_button() const { return start_; }

 private:
  QComboBox* fields_;
  QRadioButton* ascending_;
  QRadioButton* descending_;
  QPushButton* start_;
  QPushButton* cancel_;
};

}  // namespace lbl::database
