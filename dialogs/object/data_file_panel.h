#pragma once
// The data file part of the PDF417 and text block dialogs over DataFileField:
// the name box (Edit1) with its label, the browse (BitBtn1) and save (BitBtn4)
// buttons, and the memo (Memo1) that shows and edits the file.
//
// Typing a name shows that file in the memo; browsing opens the file dialog
// in the program directory with the record file filter; saving writes the
// memo when it was changed. Failures are shown in the dialog's warning box.

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "dialogs/common/message_boxes.h"
#include "forms/data_file_field.h"
#include "i18n/string_table.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace lbl {

class DataFilePanel : public QWidget {
  Q_OBJECT
 public:
  // How the browse button asks for a file: the chosen name, none when the
  // user cancelled. Tests replace it.
  using FileChooser = std::function<std::optional<QString>(QWidget* parent, const std::filesystem::path& directory,
                                                           const QString& caption, const QString& filter)>;

  DataFilePanel(DataFileField& field, const std::filesystem::path& directory, const StringTable& strings,
                QWidget* parent = nullptr);

  // The name box and the memo from the object.
  void show_field();
  // OK: when the memo was changed, asks whether to save it (message 154
  // under caption 155); OK saves. False when the save failed: the dialog
  // stays open so that nothing typed is lost.
  bool settle_before_close();

  QLabel* name_label() const { return name_label_; }
  QLineEdit* name_box() const { return name_; }
  QPushButton* browse_button() const { return browse_; }
  QPushButton* save_button() const { return save_; }
  QTextEdit* memo() const { return memo_; }

  WarningSink warn = warn_with_beep;
  QuestionSink ask = ask_ok_cancel;
  FileChooser choose_file;

 signals:
  // A file was chosen by browsing (it is now the object's file).
  void file_chosen();
  // The save button wrote the memo.
  void saved();

 private:
  void set_texts();
  void show_memo();
  void browse();
  void save();
  // The memo into the field, refusing characters the file cannot hold.
  bool take_memo_text();
  bool write(bool on_close);
  void report(const Failure& failure);

  DataFileField& field_;
  std::filesystem::path directory_;
  const StringTable& strings_;
  bool showing_ = false;
  QLabel* name_label_;
  QLineEdit* name_;
  QPushButton* browse_;
  QPushButton* save_;
  QTextEdit* memo_;
};

// The file dialog of the suite (open with preview) starting in directory.
std::optional<QString> choose_file_with_preview(QWidget* parent, const std::filesystem::path& directory,
                                                const QString& caption, const QString& filter, int language_offset);

}  // namespace lbl
