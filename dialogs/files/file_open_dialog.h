#pragma once
// Opening a file with a preview of its picture or label (TForm1, entry point
// fileopen): BMP as it is, PCX and ETO drawn by the rendering library, and a
// label's ".umx" bitmap; a full view, an automatic walk through the files,
// and the name of the chosen file.

#include <QDialog>
#include <QImage>
#include <QString>
#include <filesystem>

#include "dialogs/common/message_boxes.h"
#include "dialogs/files/file_browser.h"
#include "i18n/string_table.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace lbl {

class HintToggle;
class PreviewImage;

// The numbers of the open dialog's texts in the string table it reads them
// from: lblkit's by default. A program that brings its own table (the
// database front ends) names its numbers; a hint numbered 0 is not shown.
struct OpenDialogTexts {
  FileBrowserTexts browser;
  int file_name = kTextFileName;
  int file_name_hint = kHintFileName;
  int preview_hint = 0;
  int full_view = kTextFullView;
  int full_view_hint = kHintFullView;
  int auto_search = kTextAutoSearch;
  int auto_search_hint = kHintAutoSearch;
  int searching = kTextSearching;
  int auto_search_stopped = kTextAutoSearch;  // the button once a search has run
  int hints = kTextHints;
  int hints_hint = kHintHints;
  int open = kTextOpen;
  int open_hint = kHintOpen;
  int cancel = kTextCancel;
  int cancel_hint = kHintCancel;
  int eto_caption = kTextLabelStatus;        // full view of an ".eto" picture
  int picture_caption = kTextPictureStatus;  // full view of any other preview
  int bitmap_cannot_open = kMsgPictureCannotOpen;
  int picture_cannot_open = kMsgPictureCannotOpen;  // the rendering library cannot read it
  int picture_size = kTextPictureSize;
  int paper_size = kTextPaperSize;
  int warning_title = kWarningTitle;
  int no_file_name = kMsgNoFileName;
};

class FileOpenDialog : public QDialog {
  Q_OBJECT
 public:
  // preview_directory: where the rendering library draws PCX and ETO
  // previews. The lists start where the last file dialog left them.
  FileOpenDialog(const std::filesystem::path& preview_directory, const QString& caption, const QString& filter,
                 int language_offset, QWidget* parent = nullptr);
  // The same with the texts of another table (its offset set) at the given numbers.
  FileOpenDialog(const std::filesystem::path& preview_directory, const QString& caption, const QString& filter,
                 StringTable strings, const OpenDialogTexts& texts, QWidget* parent = nullptr);

  // The name box: the full path of the chosen file, or what the user typed.
  QString name() const;
  // 0 BMP, 1 PCX, 2 ETO: the kind of the last picture previewed (0 if none).
  int picture_kind() const { return picture_kind_; }

  FileBrowser* browser() const { return browser_; }
  PreviewImage* preview() const { return preview_; }
  QString status_text() const;
  bool auto_search_running() const;
  // Full view of the preview, over the dialog.
  void show_full_view();

  WarningSink warn = warn_with_beep;
  // Shows the full view window; tests replace it.
  std::function<void(QDialog& window)> show_window = [](QDialog& window) { window.exec(); };

 private:
  void preview_file(const QString& path);
  void choose();
  void toggle_auto_search();
  void auto_search_tick();
  void set_texts();

  StringTable strings_;
  OpenDialogTexts texts_;
  std::filesystem::path preview_directory_;
  FileBrowser* browser_;
  PreviewImage* preview_;
  QLabel* status_;
  QLabel* name_label_;
  QLineEdit* name_;
  QPushButton* full_view_;
  QPushButton* auto_search_;
  QPushButton* open_;
  QPushButton* cancel_;
  HintToggle* hints_;
  QTimer* auto_timer_;
  QString previewed_;  // the file the preview shows
  int picture_kind_ = 0;
};

}  // namespace lbl
