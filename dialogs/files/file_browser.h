#pragma once
// The lists the file dialogs are built from: drives (the mounted volumes),
// directories (the current one with its parents and its subdirectories),
// the files of the current directory that match the chosen file type, and
// the file type list.
//
// The lists keep their own current directory; they never change the
// process's working directory, so relative names that the programs open
// later (vardel.doc, LocalPrn.ini, …) still resolve in the program directory.
// The last directory shown is remembered for the next dialog that starts
// "where the user was", also in the program's next run.

#include <QString>
#include <QWidget>
#include <vector>

#include "dialogs/files/file_filter.h"
#include "i18n/string_ids.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace lbl {

class HintToggle;
class StringTable;

// The numbers of the lists' captions and hints in the string table they are
// read from: lblkit's by default.
struct FileBrowserTexts {
  int directories = kTextDirectories;
  int directories_hint = kHintDirectories;
  int drives = kTextDrives;
  int drives_hint = kHintDrives;
  int files = kTextFiles;
  int files_hint = kHintFiles;
  int file_types = kTextFileTypes;
  int file_types_hint = kHintFileTypes;
};

class FileBrowser : public QWidget {
  Q_OBJECT
 public:
  explicit FileBrowser(QWidget* parent = nullptr);

  // The directory the lists show; an unusable one leaves them where they are.
  bool set_directory(const QString& directory);
  QString directory() const { return directory_; }
  void set_filter(const QString& filter);
  void refresh();

  // Files of the list, in order (names without directory).
  QStringList files() const;
  int current_file() const;
  // Selects the file at index (as a click would) and reports it.
  void select_file(int index);
  QString full_path(const QString& file_name) const;

  // The lists' captions and hints (lblkit: 102, 104, 106, 108 and 103, 105,
  // 107, 109).
  void set_texts(const StringTable& strings, HintToggle* hints, const FileBrowserTexts& numbers = {});

  QListWidget* file_list() const { return files_; }
  QListWidget* directory_list() const { return directories_; }
  QComboBox* drive_list() const { return drives_; }
  QComboBox* type_list() const { return types_; }

  // Where the last dialog's lists stood (the working directory at first).
  static QString last_directory();

 signals:
  void directory_changed(const QString& directory);
  void file_selected(const QString& full_path);
  void file_activated(const QString& full_path);

 private:
  void fill_drives();
  void fill_directories();
  void fill_files();
  void on_directory_activated(QListWidgetItem* item);

  QString directory_;
  std::vector<FileFilterEntry> filter_;
  QLabel* files_label_;
  QLabel* directories_label_;
  QLabel* path_label_;
  QLabel* drives_label_;
  QLabel* types_label_;
  QListWidget* files_;
  QListWidget* directories_;
  QComboBox* drives_;
  QComboBox* types_;
};

}  // namespace lbl
