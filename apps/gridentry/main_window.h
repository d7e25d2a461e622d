#pragma once
// gridentry's main window: the label is loaded (from the label dialog or
// "gridentry.ini"), its input fields listed and its preview shown; print
// opens the entry form over a new holding grid.

#include <QMainWindow>
#include <memory>
#include <optional>

#include "apps/gridentry/entry_environment.h"
#include "entry/entry_label.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lbl::entry {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(EntryEnvironment& environment, QWidget* parent = nullptr);

  // Loads a label; on failure the warning is shown and the window stays as
  // it was. Returns whether the label was loaded.
  bool load_label(const QString& path);
  // The first line of "gridentry.ini" in the program directory names the
  // label to load at start; nothing happens without the file.
  void load_start_file();
  void choose_label();
  void open_entry_form();

  const EntryLabel* label() const { return label_ ? &*label_ : nullptr; }
  QListWidget* field_list() const { return fields_; }
  QLabel* preview() const { return preview_; }
  QLabel* path_status() const { return path_status_; }
  QPushButton* load_button() const { return load_; }
  QPushButton* print_button() const { return print_; }
  QPushButton* close_button() const { return close_; }

 protected:
  // The window's size is remembered for the next run.
  void hideEvent(QHideEvent* event) override;

 private:
  EntryEnvironment& environment_;
  std::optional<EntryLabel> label_;
  QListWidget* fields_;
  QLabel* preview_;
  QLabel* path_status_;
  QPushButton* load_;
  QPushButton* print_;
  QPushButton* close_;
};

}  // namespace lbl::entry
