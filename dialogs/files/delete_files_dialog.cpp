/*
 * Builds the delete dialog from the shared file browser, a preview with a status line, a name box
 * and two buttons, and removes label files on request. Selecting a file in the browser fills the
 * name box and draws the label's picture with the configuration of suite_. Delete resolves the
 * name box against the browser's current directory, asks only when that path exists, deletes, then
 * empties the name box, preview and status and refreshes the lists, while the dialog stays open
 * for the next file.
 */
#include "dialogs/files/delete_files_dialog.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/common/hint_toggle.h"
#include "dialogs/files/file_browser.h"
#include "dialogs/files/file_dialog_layout.h"
#include "dialogs/files/picture_rendering.h"
#include "dialogs/files/preview_image.h"
#include "files/file_names.h"
#include "files/picture_preview.h"
#include "i18n/message_format.h"

namespace lbl {

DeleteFilesDialog::DeleteFilesDialog(const std::filesystem::path& directory, const QString& caption,
                                     const QString& filter, int language_offset, QWidget* parent)
    : QDialog(parent), strings_(StringTable::load("lblkit")), suite_(directory) {
  setObjectName("TForm9");
  // The offset has to be set before any text below is read from strings_.
  strings_.set_offset(language_offset);
  setWindowTitle(caption);

  browser_ = new FileBrowser(this);
  browser_->set_directory(QFile::decodeName(directory.c_str()));
  // A blank filter falls back to one entry for ".lei" files: parse_file_filter turns "*.lei|*.lei"
  // into the description "*.lei" with the single pattern "*.lei".
  browser_->set_filter(filter.trimmed().isEmpty() ? QStringLiteral("*.lei|*.lei") : filter);
  preview_ = new PreviewImage(this);
  status_ = new QLabel(this);
  status_->setObjectName("StatusLabel");
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  name_label_ = new QLabel(this);
  name_ = new QLineEdit(this);
  name_->setObjectName("Edit1");
  delete_ = new QPushButton(this);
  delete_->setObjectName("BitBtn1");
  close_ = new QPushButton(this);
  close_->setObjectName("BitBtn2");
  hints_ = new HintToggle(this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(browser_with_preview(browser_, preview_, status_), 1);
  layout->addLayout(name_row(name_label_, name_));
  layout->addLayout(button_row({hints_}, {delete_, close_}));

  // With the default FileBrowserTexts numbers, the browser's captions and hints also come from
  // lblkit's table at this dialog's offset.
  browser_->set_texts(strings_, hints_);
  name_label_->setText(strings_.text(kTextToDelete));
  delete_->setText(strings_.text(kTextDelete));
  close_->setText(strings_.text(kTextCancel));
  hints_->setText(strings_.text(kTextHints));
  hints_->setToolTip(strings_.text(kHintHints));
  hints_->set_hint(delete_, strings_.text(kHintDelete));
  hints_->set_hint(name_, strings_.text(kHintFileName));

  connect(browser_, &FileBrowser::file_selected, this, &DeleteFilesDialog::show_file);
  connect(delete_, &QPushButton::clicked, this, &DeleteFilesDialog::delete_chosen);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  // The name box has the focus first: a file list that gets it selects its
  // first file at once.
  name_->setFocus();
  resize(720, 440);
}

QString DeleteFilesDialog::status_text() const { return status_->text(); }

void DeleteFilesDialog::show_file(const QString& path) {
  name_->setText(path);
  const std::string local = QFile::encodeName(path).toStdString();
  const QImage image = label_picture(local, suite_);
  // A null image means the file gives no picture, so the preview and the status are cleared and
  // the first line is not read for a paper size.
  if (image.isNull()) {
    preview_->clear();
    status_->clear();
    return;
  }
  preview_->set_image(image);
  // The paper size parsed from the file's first line fills the kTextPaperSize message, width first
  // and height second.
  PaperSize paper = paper_size_from_first_line(read_first_line(local));
  status_->setText(format_message(strings_.text(kTextPaperSize), {paper.width, paper.height}));
}

void DeleteFilesDialog::delete_chosen() {
  if (name_->text().isEmpty()) {
    warn(this, strings_.text(kWarningTitle), strings_.text(kMsgNoFileName));
    return;
  }
  // The box may hold a full path from the browser or a name the user typed; either goes through
  // save_as_name with the browser's current directory, not with suite_, both in the local 8-bit
  // encoding.
  std::string path = save_as_name(QFile::encodeName(name_->text()).toStdString(),
                                  QFile::encodeName(browser_->directory()).toStdString());
  // A file that is not there needs no question (and nothing happens).
  if (std::filesystem::exists(path) &&
      !ask(this, strings_.text(kTextSaveBackTitle), strings_.format(kMsgDeleteFile, QFile::decodeName(path.c_str()))))
    return;
  // Reached after a confirmation or when the path does not exist; the clearing keeps the deleted
  // file from lingering in the preview, and refresh rereads the directory so the list drops it.
  delete_label_files(path);
  name_->clear();
  preview_->clear();
  status_->clear();
  browser_->refresh();
}

}  // namespace lbl
