#pragma once
// Saving under a name (TForm7, entry point savefileas); also the file chooser
// of the record grid's load with its own caption and button text.

#include <QDialog>
#include <filesystem>

#include "dialogs/common/message_boxes.h"
#include "i18n/string_table.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lbl {

class FileBrowser;
class HintToggle;

class SaveAsDialog : public QDialog {
  Q_OBJECT
 public:
  // The lists start in directory; the name box starts with initial_name.
  SaveAsDialog(const std::filesystem::path& directory, const QString& caption, const QString& initial_name,
               const QString& filter, int language_offset, QWidget* parent = nullptr);

  // After OK: the full name, joined to the directory the lists show when the
  // name box held no absolute path.
  QString name() const { return name_result_; }
  void set_confirm_text(const QString& text);
  // The label beside the name box ("存入檔名:" unless set).
  void set_name_label(const QString& text);

  FileBrowser* browser() const { return browser_; }
  QLineEdit* name_box() const { return name_; }
  // Save (the confirm button).
  void confirm();

  // An existing file is replaced only when the user confirms (not for the
  // record grid's load, which uses this dialog to pick a file to read).
  void set_confirm_replace(bool on) { confirm_replace_ = on; }

  WarningSink warn = warn_with_beep;
  QuestionSink ask = ask_before_losing_data;

 private:
  StringTable strings_;
  FileBrowser* browser_;
  QLabel* name_label_;
  QLineEdit* name_;
  QPushButton* save_;
  QPushButton* cancel_;
  HintToggle* hints_;
  QString name_result_;
  bool confirm_replace_ = true;
};

// The save dialog of a FILE print job: caption "Save data To File", the
// filter of string 213, "sample.dat" in the program directory. None when
// cancelled.
std::optional<std::string> ask_output_file(QWidget* parent, const std::filesystem::path& program_directory,
                                           int language_offset);

}  // namespace lbl
