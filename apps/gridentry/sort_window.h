#pragma once
// The holding grid's sort window: the records are sorted by the chosen
// field, then by the others in their order.

#include <QDialog>

#include "apps/gridentry/entry_environment.h"
#include "entry/holding_grid.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace lbl::entry {

class SortWindow : public QDialog {
  Q_OBJECT
 public:
  SortWindow(const EntryEnvironment& environment, HoldingGrid& grid, const QStringList& field_names,
             QWidget* parent = nullptr);

  void start();
  QListWidget* field_list() const { return fields_; }
  QPushButton* start_button() const { return start_; }

 private:
  HoldingGrid& grid_;
  QListWidget* fields_;
  QPushButton* start_;
  QPushButton* cancel_;
  QProgressBar* progress_;
  QLabel* busy_;
};

}  // namespace lbl::entry
