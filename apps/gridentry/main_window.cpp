/*
 * The main window loads a label, lists its fields with numbers, shows its preview picture, and
 * opens the entry form over a new holding grid while the window itself is hidden. load_label is
 * the one path a label comes in by: from the command line, from the first line of gridentry.ini
 * through load_start_file, and from the file dialog through choose_label. label_ is replaced only
 * after a load succeeds. open_entry_form needs a loaded label, and its grid lasts only while the
 * modal form is open. The window's size is restored in the constructor and remembered on hide.
 */
#include "apps/gridentry/main_window.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "apps/gridentry/entry_form.h"
#include "base/file_io.h"
#include "dialogs/common/window_memory.h"
#include "entry/entry_string_ids.h"
#include "entry/text_files.h"
#include "files/picture_preview.h"
#include "i18n/message_format.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl::entry {

MainWindow::MainWindow(EntryEnvironment& environment, QWidget* parent)
    : QMainWindow(parent), environment_(environment) {
  // restore_window and remember_window both key the saved size on this object name, so renaming it
  // loses the size remembered from earlier runs.
  setObjectName("TGridEntryForm");
  setWindowTitle(environment.text(kTextMainCaption));
  auto* central = new QWidget(this);
  preview_ = new QLabel(central);
  preview_->setObjectName("Image1");
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setMinimumSize(320, 240);
  preview_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* list_title = new QLabel(environment.text(kTextFieldList), central);
  fields_ = new QListWidget(central);
  fields_->setObjectName("ListBox1");
  fields_->setMinimumWidth(200);
  list_title->setBuddy(fields_);
  load_ = new QPushButton(environment.text(kTextLoadLabel), central);
  load_->setObjectName("BitBtn1");
  print_ = new QPushButton(environment.text(kTextOpenEntry), central);
  print_->setObjectName("BitBtn2");
  print_->setDefault(true);
  close_ = new QPushButton(environment.text(kTextCloseMain), central);
  close_->setObjectName("BitBtn3");

  auto* side = new QVBoxLayout;
  side->addWidget(list_title);
  side->addWidget(fields_, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(preview_, 2);
  top->addLayout(side, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(load_);
  buttons->addWidget(print_);
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(central);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  setCentralWidget(central);
  path_status_ = new QLabel(environment.text(kTextCurrentFile), this);
  path_status_->setObjectName("StatusBar1");
  statusBar()->addWidget(path_status_, 1);
  // The default size is set before restore_window so that a remembered size can take its place.
  resize(720, 460);
  restore_window(this, objectName());

  connect(load_, &QPushButton::clicked, this, &MainWindow::choose_label);
  connect(print_, &QPushButton::clicked, this, &MainWindow::open_entry_form);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

bool MainWindow::load_label(const QString& path) {
  // The loader gets the path in the file system's encoding, not as Qt text.
  Result<EntryLabel> loaded = load_entry_label(QFile::encodeName(path).toStdString(), environment_.program_directory);
  if (!loaded) {
    environment_.warning(this, loaded.failure().message, path);
    return false;
  }
  // Every failure above returns before this point, so a failed load keeps the previous label,
  // field list, status text and preview.
  label_ = std::move(*loaded);
  // A problem with the input settings file is only warned about; the label stays loaded and the
  // call still returns true.
  if (label_->settings_problem != TextFileProblem::kNone)
    environment_.warning(this, problem_message(label_->settings_problem),
                         QFile::decodeName(input_settings_name(label_->path).c_str()));
  fields_->clear();
  // Items are numbered from 1 for the user, so field index 0 is shown as item 1.
  for (std::size_t i = 0; i < label_->fields.size(); ++i)
    fields_->addItem(format_message(environment_.text(kTextFieldListItem),
                                    {static_cast<long long>(i + 1), big5_to_qstring(label_->fields[i].name)}));
  path_status_->setText(environment_.text(kTextCurrentFile) + path);
  preview_->clear();
  const QString preview_path = QFile::decodeName(label_preview_name(label_->path).c_str());
  QImage image;
  // A preview that cannot be loaded is warned about, but the label still counts as loaded and the
  // area is left empty.
  if (!image.load(preview_path)) {
    environment_.warning(this, kMsgPictureCannotOpen, preview_path);
  } else {
    QPixmap picture = QPixmap::fromImage(image);
    // Pictures are only scaled down, never up: a 640×480 picture in a 320×240 area becomes 320×240
    // with its aspect ratio kept, while a 200×100 picture is shown as it is.
    if (picture.width() > preview_->width() || picture.height() > preview_->height())
      picture = picture.scaled(preview_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    preview_->setPixmap(picture);
  }
  return true;
}

void MainWindow::load_start_file() {
  // A path in the file system's encoding, not Big5 text.
  Result<std::string> file = read_file(environment_.program_directory / "gridentry.ini", 4096);
  if (!file) return;
  std::vector<std::string> lines = text_lines(*file);
  // Only the first line counts, with trailing whitespace trimmed; an empty first line or an empty
  // file loads nothing.
  const std::string first = lines.empty() ? std::string() : trim_right(lines.front());
  if (!first.empty()) load_label(QFile::decodeName(first.c_str()));
}

void MainWindow::choose_label() {
  // A cancelled dialog gives no path and leaves the current label as it is.
  if (std::optional<QString> path = environment_.choose_file(this, FileQuestion::kOpenLabel)) load_label(*path);
}

void MainWindow::open_entry_form() {
  if (!label_) {
    environment_.warning(this, kMsgNoFieldsToPrint);
    return;
  }
  // The grid is a local sized to the label's data columns, so its records are gone once the form
  // closes.
  HoldingGrid grid(label_->data_columns());
  EntryForm form(environment_, *label_, grid, this);
  // The main window stays hidden while the modal form runs and is shown again when the form
  // returns.
  hide();
  environment_.show_modal(form);
  show();
}

void MainWindow::hideEvent(QHideEvent* event) {
  // The size is saved before the base class handles the hide.
  remember_window(this, objectName());
  QMainWindow::hideEvent(event);
}

}  // namespace lbl::entry
