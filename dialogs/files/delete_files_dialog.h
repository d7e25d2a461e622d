#pragma once
// Deleting label files together with their previews (TForm9, entry point
// filedelete). The dialog stays open for further deletions.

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
class PreviewImage;

class DeleteFilesDialog : public QDialog {
  Q_OBJECT
 public:
  // The lists start in directory and show "*.lei" files unless filter says
  // otherwise; a label without a ".umx" is drawn with the configuration of
  // directory.
  DeleteFilesDialog(const std::filesystem::path& directory, const QString& caption, const QString& filter,
                    int language_offset, QWidget* parent = nullptr);

  FileBrowser* browser() const { return browser_; }
  PreviewImage* preview() const { return preview_; }
  QLineEdit* name_box() const { return name_; }
  QString status_text() const;
  // Delete (the button): the file in the name box and its ".umx".
  void delete_chosen();

  WarningSink warn = warn_with_beep;
  QuestionSink ask = ask_before_losing_data;

 private:
  void show_file(const QString& path);

  StringTable strings_;
  std::filesystem::path suite_;
  FileBrowser* browser_;
  PreviewImage* preview_;
  QLabel* status_;
  QLabel* name_label_;
  QLineEdit* name_;
  QPushButton* delete_;
  QPushButton* close_;
  HintToggle* hints_;
};

}  // namespace lbl
