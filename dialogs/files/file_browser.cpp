/*
 * Implements the browser widget: a drive combo, a directory list, a file list and a type combo in
 * a grid, all driven by set_directory. set_directory checks and normalizes the path, stores it as
 * the process-wide remembered directory (also handed to remember_value), refills the directory and
 * file lists, picks the drive whose root is the longest prefix and emits directory_changed. The
 * file list is refilled with its signals blocked, so a refill never emits file_selected. Directory
 * and drive items carry their target path under kPathRole, which activation hands back to
 * set_directory.
 */
#include "dialogs/files/file_browser.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>
#include <QStyle>

#include "dialogs/common/hint_toggle.h"
#include "dialogs/common/window_memory.h"
#include "i18n/string_table.h"

namespace lbl {

namespace {

// Key under which remember_value and remembered_value keep the directory between runs.
constexpr char kLastDirectoryKey[] = "Files/last_directory";

// Where the last dialog stood, also in an earlier run of the program.
QString& remembered_directory() {
  // Initialized once per process on the first call: the stored directory if it is non-empty and
  // still exists, otherwise the working directory. Assignments through the returned reference are
  // seen by every later browser.
  static QString directory = [] {
    const QString last = remembered_value(QLatin1String(kLastDirectoryKey)).toString();
    return !last.isEmpty() && QDir(last).exists() ? last : QDir::currentPath();
  }();
  return directory;
}

// Role holding an item's full path apart from its shown text, which in the directory list is
// indented with spaces.
constexpr int kPathRole = Qt::UserRole + 1;

}  // namespace

QString FileBrowser::last_directory() { return remembered_directory(); }

FileBrowser::FileBrowser(QWidget* parent) : QWidget(parent) {
  files_label_ = new QLabel(this);
  directories_label_ = new QLabel(this);
  path_label_ = new QLabel(this);
  drives_label_ = new QLabel(this);
  types_label_ = new QLabel(this);
  files_ = new QListWidget(this);
  files_->setObjectName("FileListBox1");
  directories_ = new QListWidget(this);
  directories_->setObjectName("DirectoryListBox1");
  drives_ = new QComboBox(this);
  drives_->setObjectName("DriveComboBox1");
  types_ = new QComboBox(this);
  types_->setObjectName("FilterComboBox1");
  path_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A long path must not widen its column: it is cut on the left instead.
  path_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Buddies let a mnemonic in each caption move the focus to its list.
  files_label_->setBuddy(files_);
  directories_label_->setBuddy(directories_);
  drives_label_->setBuddy(drives_);
  types_label_->setBuddy(types_);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(files_label_, 0, 0);
  grid->addWidget(files_, 1, 0, 2, 1);
  grid->addWidget(types_label_, 3, 0);
  grid->addWidget(types_, 4, 0);
  grid->addWidget(directories_label_, 0, 1);
  grid->addWidget(path_label_, 1, 1);
  grid->addWidget(directories_, 2, 1);
  grid->addWidget(drives_label_, 3, 1);
  grid->addWidget(drives_, 4, 1);
  // The file list spans rows 1 and 2 and the directory list sits in row 2, so extra height goes to
  // both lists, and the two columns share the width equally.
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  files_->setMinimumWidth(160);
  directories_->setMinimumWidth(160);

  connect(directories_, &QListWidget::itemActivated, this, &FileBrowser::on_directory_activated);
  // The row becomes -1 when the list is emptied or loses its current item; that row is ignored so
  // no path is built from a missing item.
  connect(files_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) emit file_selected(full_path(files_->item(row)->text()));
  });
  connect(files_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { emit file_activated(full_path(item->text())); });
  // Reacting to activated and not to currentIndexChanged matters: set_directory sets the combo's
  // index itself, and reacting to that would call set_directory again.
  connect(drives_, &QComboBox::activated, this,
          [this](int index) { set_directory(drives_->itemData(index, kPathRole).toString()); });
  // set_filter blocks this signal while it rebuilds the combo and then refills the files once
  // itself.
  connect(types_, &QComboBox::currentIndexChanged, this, [this] { fill_files(); });

  // Drives are filled before the first set_directory because it looks the current drive up among
  // them.
  fill_drives();
  set_directory(remembered_directory());
}

bool FileBrowser::set_directory(const QString& directory) {
  QDir dir(directory);
  // A refused directory changes no state, so the lists keep showing the previous one.
  if (directory.isEmpty() || !dir.exists() || !dir.isReadable()) return false;
  // cleanPath drops trailing slashes and "." and ".." parts, so "/home/a/../b/" becomes "/home/b",
  // the form the drive match and fill_directories expect.
  directory_ = QDir::cleanPath(dir.absolutePath());
  // The value is passed to remember_value only when it changes, not on every visit to the same
  // place.
  if (remembered_directory() != directory_) {
    remembered_directory() = directory_;
    remember_value(QLatin1String(kLastDirectoryKey), directory_);
  }
  path_label_->setText(QDir::toNativeSeparators(directory_));
  fill_directories();
  fill_files();
  // The drive that holds the directory.
  int best = -1, best_length = -1;
  // The longest matching root wins: for "/home/ann/x" with roots "/" and "/home" both match, and
  // "/home" (5 characters) beats "/" (1). Adding a "/" before startsWith keeps "/homes" from
  // matching "/home". With no match, best stays -1 and the combo shows no drive.
  for (int i = 0; i < drives_->count(); ++i) {
    QString root = drives_->itemData(i, kPathRole).toString();
    if ((directory_ == root || directory_.startsWith(root.endsWith(u'/') ? root : root + u'/')) &&
        root.size() > best_length) {
      best = i;
      best_length = static_cast<int>(root.size());
    }
  }
  drives_->setCurrentIndex(best);
  emit directory_changed(directory_);
  return true;
}

void FileBrowser::set_filter(const QString& filter) {
  filter_ = parse_file_filter(filter);
  // The blocker keeps clear, addItem and setCurrentIndex from refilling the files at each step;
  // they are refilled once at the end.
  QSignalBlocker block(types_);
  types_->clear();
  for (const FileFilterEntry& e : filter_) types_->addItem(e.description);
  // With no entries the index is -1, and fill_files then shows every file.
  types_->setCurrentIndex(filter_.empty() ? -1 : 0);
  fill_files();
}

void FileBrowser::refresh() {
  fill_directories();
  fill_files();
}

QStringList FileBrowser::files() const {
  QStringList out;
  for (int i = 0; i < files_->count(); ++i) out << files_->item(i)->text();
  return out;
}

int FileBrowser::current_file() const { return files_->currentRow(); }

void FileBrowser::select_file(int index) {
  // Indices outside the list are ignored.
  if (index < 0 || index >= files_->count()) return;
  // Setting the row that is already current emits no currentRowChanged, so the signal is sent
  // directly to report the file again.
  if (files_->currentRow() == index)
    emit file_selected(full_path(files_->item(index)->text()));
  else
    files_->setCurrentRow(index);
}

QString FileBrowser::full_path(const QString& file_name) const {
  // Keeps a double slash out when the directory is the root "/".
  return directory_.endsWith(u'/') ? directory_ + file_name : directory_ + u'/' + file_name;
}

void FileBrowser::set_texts(const StringTable& strings, HintToggle* hints, const FileBrowserTexts& numbers) {
  directories_label_->setText(strings.text(numbers.directories));
  drives_label_->setText(strings.text(numbers.drives));
  files_label_->setText(strings.text(numbers.files));
  types_label_->setText(strings.text(numbers.file_types));
  // hints may be null; then only the captions are set.
  if (hints) {
    hints->set_hint(directories_, strings.text(numbers.directories_hint));
    hints->set_hint(drives_, strings.text(numbers.drives_hint));
    hints->set_hint(files_, strings.text(numbers.files_hint));
    hints->set_hint(types_, strings.text(numbers.file_types_hint));
  }
}

void FileBrowser::fill_drives() {
  drives_->clear();
  // "/" always comes first; volumes under /proc, /sys, /dev and /run, volumes that are not ready
  // and roots already listed are skipped, and the home directory is added when it is not itself a
  // root.
  QStringList roots{QStringLiteral("/")};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    QString root = volume.rootPath();
    if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")) ||
        root.startsWith(QLatin1String("/dev")) || root.startsWith(QLatin1String("/run")) || roots.contains(root))
      continue;
    roots << root;
  }
  QString home = QDir::homePath();
  if (!roots.contains(home)) roots << home;
  for (const QString& root : roots) {
    drives_->addItem(QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon), root);
    drives_->setItemData(drives_->count() - 1, root, kPathRole);
  }
}

void FileBrowser::fill_directories() {
  directories_->clear();
  QStyle* style = QApplication::style();
  // The current directory with its parents, each one step further in.
  QStringList parts = directory_.split(u'/', Qt::SkipEmptyParts);
  QString path = QStringLiteral("/");
  auto add = [&](const QString& text, const QString& target, int depth, QStyle::StandardPixmap icon) {
    auto* item = new QListWidgetItem(style->standardIcon(icon), QString(depth * 2, u' ') + text, directories_);
    item->setData(kPathRole, target);
  };
  // For "/home/ann" the list starts "/" at depth 0, "home" at depth 1 and "ann" at depth 2, each
  // indented by two spaces per depth and carrying its full path.
  add(QStringLiteral("/"), path, 0, QStyle::SP_DirOpenIcon);
  for (int i = 0; i < parts.size(); ++i) {
    path = path.endsWith(u'/') ? path + parts[i] : path + u'/' + parts[i];
    add(parts[i], path, i + 1, QStyle::SP_DirOpenIcon);
  }
  // The current directory, the last parent line added, becomes current before its subdirectories
  // are appended.
  directories_->setCurrentRow(directories_->count() - 1);
  const QStringList subdirectories =
      QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  // Subdirectories sit one level deeper than the current directory, sorted by name without regard
  // to case, and each leads to full_path(sub).
  for (const QString& sub : subdirectories)
    add(sub, full_path(sub), static_cast<int>(parts.size()) + 1, QStyle::SP_DirIcon);
}

void FileBrowser::fill_files() {
  QSignalBlocker block(files_);
  files_->clear();
  QStringList patterns;
  // An index out of range, including -1 when no filter is set, shows every file.
  int type = types_->currentIndex();
  if (type >= 0 && type < static_cast<int>(filter_.size()))
    patterns = filter_[static_cast<std::size_t>(type)].patterns;
  else
    patterns << QStringLiteral("*");
  files_->addItems(QDir(directory_).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

// Any directory line, parent or subdirectory, moves there; its path is read before set_directory
// refills this list and deletes the item.
void FileBrowser::on_directory_activated(QListWidgetItem* item) { set_directory(item->data(kPathRole).toString()); }

}  // namespace lbl
