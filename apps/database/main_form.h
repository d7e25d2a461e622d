#pragma once
// The front ends' main window: the label in use with its print columns and
// preview, the database settings and the record window.

#include <QDialog>
#include <functional>
#include <optional>

#include "apps/database/front_end.h"
#include "dialogs/files/file_open_dialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lbl::database {

class TMainForm : public QDialog {
  Q_OBJECT
 public:
  explicit TMainForm(FrontEnd& front_end, QWidget* parent = nullptr);

  // Loads a label and its job file; on failure the warning is shown and the
  // window stays as it was.
  bool load_label(const QString& path);
  void choose_label();
  // The open dialog for labels, with the texts of this program's table.
  std::unique_ptr<FileOpenDialog> make_open_dialog();
  void open_settings();
  void open_records();

  const FrontEndLabel* label() const { return label_ ? &*label_ : nullptr; }
  QListWidget* field_list() const { return fields_; }
  QLabel* status_line() const { return status_; }
  QPushButton* settings_button() const { return settings_; }
  QPushButton* print_button() const { return print_; }

  // The label chooser (the open dialog) and how windows are shown; tests
  // replace them.
  std::function<std::optional<QString>(QWidget* parent)> choose_file;
  std::function<void(QDialog& window)> show_modal = [](QDialog& window) { window.exec(); };

 private:
  void update_buttons();
  FrontEnd& front_end_;
  std::optional<FrontEndLabel> label_;
  QListWidget* fields_;
  QLabel* picture_;
  QLabel* status_;
  QPushButton* load_;
  QPushButton* settings_;
  QPushButton* print_;
  QPushButton* close_;
  bool stretch_ = false;
};

// Where the open dialog finds its texts in the front ends' own table.
OpenDialogTexts label_open_dialog_texts();

// The interactive program: the main window until it is closed.
int run_main_window(FrontEnd& front_end);

}  // namespace lbl::database
