/*
 * Implements the open dialog: the shared browser, a preview with a status line, a name box and
 * buttons for full view, automatic search, open and cancel, captioned from a string table at the
 * numbers in OpenDialogTexts. Selecting a file fills the name box and previews it by its preview
 * source; activating one previews it and then tries to accept. The auto search timer moves the
 * browser's selection one file per second up to the last file, stopped around each step. Accepting
 * stops the timer first.
 */
#include "dialogs/files/file_open_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/common/hint_toggle.h"
#include "dialogs/files/file_browser.h"
#include "dialogs/files/file_dialog_layout.h"
#include "dialogs/files/full_view_window.h"
#include "dialogs/files/picture_rendering.h"
#include "dialogs/files/preview_image.h"
#include "i18n/message_format.h"

namespace lbl {

namespace {

std::string local_name(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

namespace {

// Loads lblkit's table with the offset applied, so the short constructor can delegate to the
// general one with the default numbers.
StringTable lblkit_strings(int language_offset) {
  StringTable strings = StringTable::load("lblkit");
  strings.set_offset(language_offset);
  return strings;
}

}  // namespace

FileOpenDialog::FileOpenDialog(const std::filesystem::path& preview_directory, const QString& caption,
                               const QString& filter, int language_offset, QWidget* parent)
    : FileOpenDialog(preview_directory, caption, filter, lblkit_strings(language_offset), OpenDialogTexts{}, parent) {}

FileOpenDialog::FileOpenDialog(const std::filesystem::path& preview_directory, const QString& caption,
                               const QString& filter, StringTable strings, const OpenDialogTexts& texts,
                               QWidget* parent)
    : QDialog(parent), strings_(std::move(strings)), texts_(texts), preview_directory_(preview_directory) {
  setObjectName("TForm1");
  setWindowTitle(caption);

  browser_ = new FileBrowser(this);
  preview_ = new PreviewImage(this);
  status_ = new QLabel(this);
  status_->setObjectName("StatusLabel");
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  name_label_ = new QLabel(this);
  name_ = new QLineEdit(this);
  name_->setObjectName("Edit1");
  full_view_ = new QPushButton(this);
  full_view_->setObjectName("SpeedButton1");
  auto_search_ = new QPushButton(this);
  auto_search_->setObjectName("SpeedButton2");
  open_ = new QPushButton(this);
  open_->setObjectName("BitBtn1");
  open_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("BitBtn2");
  hints_ = new HintToggle(this);
  auto_timer_ = new QTimer(this);
  // One second between files during the automatic search; the timer repeats until stopped.
  auto_timer_->setInterval(1000);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(browser_with_preview(browser_, preview_, status_), 1);
  layout->addLayout(name_row(name_label_, name_));
  layout->addLayout(button_row({full_view_, auto_search_, hints_}, {open_, cancel_}));

  set_texts();
  // The browser already shows the remembered directory; setting the filter refills its files with
  // this dialog's types.
  browser_->set_filter(filter);

  connect(browser_, &FileBrowser::file_selected, this, &FileOpenDialog::preview_file);
  // Double-click or Enter on a file: the preview first puts its path into the name box, so choose
  // then finds a name and accepts.
  connect(browser_, &FileBrowser::file_activated, this, [this](const QString& path) {
    preview_file(path);
    choose();
  });
  connect(open_, &QPushButton::clicked, this, &FileOpenDialog::choose);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(full_view_, &QPushButton::clicked, this, &FileOpenDialog::show_full_view);
  connect(auto_search_, &QPushButton::clicked, this, &FileOpenDialog::toggle_auto_search);
  connect(auto_timer_, &QTimer::timeout, this, &FileOpenDialog::auto_search_tick);
  // The name box has the focus first: a file list that gets it selects its
  // first file at once.
  name_->setFocus();
  resize(760, 480);
}

void FileOpenDialog::set_texts() {
  browser_->set_texts(strings_, hints_, texts_.browser);
  name_label_->setText(strings_.text(texts_.file_name));
  full_view_->setText(strings_.text(texts_.full_view));
  auto_search_->setText(strings_.text(texts_.auto_search));
  hints_->setText(strings_.text(texts_.hints));
  hints_->setToolTip(strings_.text(texts_.hints_hint));
  open_->setText(strings_.text(texts_.open));
  cancel_->setText(strings_.text(texts_.cancel));
  const std::pair<QWidget*, int> hinted[] = {
      {name_, texts_.file_name_hint},          {preview_, texts_.preview_hint}, {full_view_, texts_.full_view_hint},
      {auto_search_, texts_.auto_search_hint}, {open_, texts_.open_hint},       {cancel_, texts_.cancel_hint},
  };
  // Hints numbered 0 are skipped, so by default the preview gets none.
  for (const auto& [control, hint] : hinted)
    if (hint != 0) hints_->set_hint(control, strings_.text(hint));
}

QString FileOpenDialog::name() const { return name_->text(); }

QString FileOpenDialog::status_text() const { return status_->text(); }

bool FileOpenDialog::auto_search_running() const { return auto_timer_->isActive(); }

void FileOpenDialog::preview_file(const QString& path) {
  name_->setText(path);
  previewed_ = path;
  const std::string local = local_name(path);
  const PreviewSource source = preview_source(local);
  // picture_kind_ changes only for files that have a picture kind; a label leaves the kind of the
  // last picture previewed.
  if (std::optional<int> kind = lbl::picture_kind(local)) picture_kind_ = *kind;

  QImage image;
  const QString file_name = QFileInfo(path).fileName();
  switch (source) {
    case PreviewSource::kBitmap:
      // A failed BMP load warns but goes on with a null image and an empty status.
      if (!image.load(path))
        warn(this, strings_.text(texts_.warning_title), strings_.format(texts_.bitmap_cannot_open, file_name));
      break;
    case PreviewSource::kPcx:
    case PreviewSource::kEto:
      // PCX and ETO are first drawn into a bitmap under preview_directory_ and read back as BMP;
      // if drawing fails, preview and status are cleared and the method returns before the status
      // is set.
      if (!draw_picture_preview(source, preview_directory_, path)) {
        preview_->clear();
        status_->clear();
        warn(this, strings_.text(texts_.warning_title), strings_.format(texts_.picture_cannot_open, file_name));
        return;
      }
      if (!image.load(preview_bitmap_path(preview_directory_), "BMP"))
        warn(this, strings_.text(texts_.warning_title),
             strings_.format(texts_.bitmap_cannot_open, QString::fromUtf8(kPreviewBitmapName)));
      break;
    case PreviewSource::kLabelBitmap: image = label_picture(local, preview_directory_); break;
    case PreviewSource::kNone: break;
  }
  preview_->set_image(image);
  // Pictures report their pixel size, or nothing when no image loaded; any other file is read as a
  // label and reports the paper size from its first line.
  if (lbl::picture_kind(local)) {
    status_->setText(
        image.isNull() ? QString()
                       : format_message(strings_.text(texts_.picture_size), {static_cast<long long>(image.width()),
                                                                             static_cast<long long>(image.height())}));
  } else {
    PaperSize paper = paper_size_from_first_line(read_first_line(local));
    status_->setText(format_message(strings_.text(texts_.paper_size), {paper.width, paper.height}));
  }
}

void FileOpenDialog::choose() {
  if (name_->text().isEmpty()) {
    warn(this, strings_.text(texts_.warning_title), strings_.text(texts_.no_file_name));
    return;
  }
  // Stopping first keeps the timer from selecting further files while the dialog closes.
  auto_timer_->stop();
  accept();
}

void FileOpenDialog::toggle_auto_search() {
  if (auto_timer_->isActive()) {
    auto_timer_->stop();
  } else {
    auto_timer_->start();
  }
  // Text and colour follow the timer's state after the toggle: the searching text in blue while it
  // runs, the stopped text otherwise.
  const bool on = auto_timer_->isActive();
  auto_search_->setText(strings_.text(on ? texts_.searching : texts_.auto_search_stopped));
  auto_search_->setStyleSheet(on ? QStringLiteral("color: blue;") : QString());
}

void FileOpenDialog::auto_search_tick() {
  // current_file is -1 before any selection, so the walk starts at index 0; once no file is left,
  // toggle_auto_search switches the search off.
  const int next = browser_->current_file() + 1;
  if (next >= browser_->files().size()) {
    toggle_auto_search();
    return;
  }
  // A warning about a broken picture must not pile up under the next tick.
  auto_timer_->stop();
  // select_file emits file_selected, which previews the file before returning, so the timer
  // restarts only once any warning from that preview is done.
  browser_->select_file(next);
  // When the file just selected is the last, the timer stays stopped and the button shows the
  // stopped text at once; with three files, the tick that selects index 2 ends the search.
  if (next + 1 >= browser_->files().size()) {
    auto_search_->setText(strings_.text(texts_.auto_search_stopped));
    auto_search_->setStyleSheet(QString());
    return;
  }
  auto_timer_->start();
}

void FileOpenDialog::show_full_view() {
  // Without a previewed image there is nothing to enlarge.
  if (!preview_->has_image()) return;
  const QImage& image = preview_->image();
  const std::string local = local_name(previewed_);
  const QString file_name = QFileInfo(previewed_).fileName();
  QString caption;
  std::optional<EtoHeaderLine> eto;
  // An ETO file whose first line parses as a header gets a caption with its model and size in
  // millimetres; any other preview, or an ETO header that does not parse, gets the file name with
  // the pixel size.
  if (preview_source(local) == PreviewSource::kEto) eto = eto_header_line(read_first_line(local));
  if (eto) {
    caption = format_message(strings_.text(texts_.eto_caption),
                             {file_name, QString::fromStdString(eto->model), static_cast<long long>(eto->width_mm),
                              static_cast<long long>(eto->height_mm)});
  } else {
    caption = format_message(strings_.text(texts_.picture_caption), {file_name, static_cast<long long>(image.width()),
                                                                     static_cast<long long>(image.height())});
  }
  // The maximized view covers the dialog; hiding a dialog would end its
  // modal loop.
  FullViewWindow window(image, caption, this);
  // By default show_window runs exec, so this returns only when the full view is closed, while
  // window still lives on the stack.
  show_window(window);
}

}  // namespace lbl
