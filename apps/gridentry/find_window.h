#pragma once
// The holding grid's find window: a field and a text; the first record
// whose cell in that field equals the text exactly becomes current.

#include <QDialog>
#include <optional>

#include "apps/gridentry/entry_environment.h"
#include "entry/holding_grid.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace lbl::entry {

class FindWindow : public QDialog {
  Q_OBJECT
 public:
  FindWindow(const EntryEnvironment& environment, const HoldingGrid& grid, const QStringList& field_names,
             QWidget* parent = nullptr);

  // The row found; none until a search finds one.
  std::optional<int> found_row() const { return found_; }
  void start();

  QComboBox* field_box() const { return field_; }
  QLineEdit* text_box() const { return text_; }
  QPushButton* start_button() const { return start_; }

 private:
  void refresh();

  const EntryEnvironment& environment_;
  const HoldingGrid& grid_;
  QComboBox* field_;
  QLineEdit* text_;
  QPushButton* start_;
  QPushButton* cancel_;
  QProgressBar* progress_;
  QLabel* busy_;
  std::optional<int> found_;
};

}  // namespace lbl::entry
