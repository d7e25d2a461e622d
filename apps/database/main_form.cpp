/*
 * Builds the main window around one loaded label: the field list shows the label's column names,
 * the picture shows its preview and the status line names its file. choose_label picks a path and
 * hands it to load_label, which replaces label_ only when loading succeeds. update_buttons enables
 * the settings button once a label is loaded and the print button only when the label's settings
 * bind a column. open_settings and open_records each work on the loaded label in a modal window;
 * the main window stays hidden while the record window is open.
 */
#include "apps/database/main_form.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "apps/database/data_form.h"
#include "apps/database/exec_form.h"
#include "apps/database/front_end_strings.h"
#include "files/picture_preview.h"
#include "i18n/message_format.h"
#include "text/big5.h"

namespace lbl::database {

namespace {

// A click on the picture toggles stretching it to the picture area.
class ClickablePicture : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> clicked;

 protected:
  // The toggle runs before the base handler, on release, so a press and release on the picture
  // count as one click.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (clicked) clicked();
    QLabel::mouseReleaseEvent(event);
  }
};

}  // namespace

TMainForm::TMainForm(FrontEnd& front_end, QWidget* parent) : QDialog(parent), front_end_(front_end) {
  setObjectName("TMainForm");
  setWindowTitle(front_end.text(kTextTitle));
  auto* picture = new ClickablePicture(this);
  picture_ = picture;
  picture_->setObjectName("Image1");
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setMinimumSize(320, 240);
  picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // stretch_ starts false, so the first click stretches the picture to the whole area and the next
  // shows the scaled pixmap at its own size again.
  picture->clicked = [this] {
    stretch_ = !stretch_;
    picture_->setScaledContents(stretch_);
  };
  fields_ = new QListWidget(this);
  fields_->setObjectName("ListBox1");
  fields_->setMinimumWidth(220);
  load_ = new QPushButton(front_end.text(kTextLoadLabel), this);
  load_->setObjectName("SpeedButton1");
  settings_ = new QPushButton(front_end.text(kTextDatabaseSettings), this);
  settings_->setObjectName("DbaseBtn");
  print_ = new QPushButton(front_end.text(kTextPrint), this);
  print_->setObjectName("ExeBtn");
  print_->setDefault(true);
  close_ = new QPushButton(front_end.text(kTextExit), this);
  close_->setObjectName("SpeedButton4");
  status_ = new QLabel(this);
  status_->setObjectName("StatusBar1");
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {load_, settings_, print_}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* middle = new QHBoxLayout;
  middle->addWidget(fields_, 1);
  middle->addWidget(picture_, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addLayout(middle, 1);
  layout->addWidget(status_);
  resize(760, 460);
  // The buttons stand above the field list: they come first.
  setTabOrder(load_, settings_);
  setTabOrder(settings_, print_);
  setTabOrder(print_, close_);
  setTabOrder(close_, fields_);

  connect(load_, &QPushButton::clicked, this, &TMainForm::choose_label);
  connect(settings_, &QPushButton::clicked, this, &TMainForm::open_settings);
  connect(print_, &QPushButton::clicked, this, &TMainForm::open_records);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  // Called with no label loaded, so settings and print start disabled.
  update_buttons();
}

void TMainForm::update_buttons() {
  settings_->setEnabled(label_.has_value());
  // label_ is tested first, so any_bound is only asked of a loaded label.
  print_->setEnabled(label_ && label_->settings.any_bound());
}

bool TMainForm::load_label(const QString& path) {
  // The path goes in the local file-system encoding, the same one decodeName turns back into the
  // preview's name below.
  Result<FrontEndLabel> loaded = load_front_end_label(front_end_, QFile::encodeName(path).toStdString());
  if (!loaded) {
    front_end_.warning(this, loaded.failure().message, path);
    return false;
  }
  // The old label, field list and picture are replaced only after a successful load; the failure
  // returned above leaves all three as they were.
  label_ = std::move(*loaded);
  fields_->clear();
  picture_->clear();
  // Names are stored as Big5 and numbered from 1 with two digits: the third name shows as <03>
  // followed by its text.
  for (std::size_t i = 0; i < label_->summary.names.size(); ++i)
    fields_->addItem(
        format_message(u"<%02d>%s", {static_cast<long long>(i + 1), big5_to_qstring(label_->summary.names[i])}));
  status_->setText(front_end_.text(kTextFileInUse) + path);
  QImage image;
  // A label with no preview image, or one that fails to load, leaves the picture cleared;
  // otherwise the image is scaled to the picture area's current size, keeping its proportions.
  if (image.load(QFile::decodeName(label_preview_name(label_->path).c_str())))
    picture_->setPixmap(QPixmap::fromImage(image).scaled(picture_->size(), Qt::KeepAspectRatio));
  update_buttons();
  return true;
}

void TMainForm::choose_label() {
  // Browsing the open dialog moves the current directory; "aa.rec" and
  // jobprint always work in the program directory, so it is set back.
  std::optional<QString> path;
  // A test's choose_file takes the place of the open dialog.
  if (choose_file) {
    path = choose_file(this);
  } else {
    const std::unique_ptr<FileOpenDialog> dialog = make_open_dialog();
    if (dialog->exec() == QDialog::Accepted) path = dialog->name();
  }
  // This also runs when the dialog was cancelled, and always before any label is loaded.
  QDir::setCurrent(QFile::decodeName(front_end_.program_directory.c_str()));
  // A cancelled or empty choice loads nothing and keeps the current label.
  if (path && !path->isEmpty()) load_label(*path);
}

std::unique_ptr<FileOpenDialog> TMainForm::make_open_dialog() {
  return std::make_unique<FileOpenDialog>(front_end_.program_directory, front_end_.text(kTextOpenCaption),
                                          front_end_.text(kTextOpenFilter), front_end_.strings,
                                          label_open_dialog_texts(), this);
}

// Each value is the number of a text in this program's string table, read by the open dialog; only
// the warning title reuses a named constant.
OpenDialogTexts label_open_dialog_texts() {
  OpenDialogTexts texts;
  texts.file_name = 145;
  texts.preview_hint = 146;
  texts.browser = {147, 148, 149, 150, 151, 152, 153, 154};
  texts.file_name_hint = 155;
  texts.full_view = 156;
  texts.full_view_hint = 157;
  texts.auto_search = 158;
  texts.auto_search_hint = 159;
  texts.hints = 160;
  texts.hints_hint = 161;
  texts.open_hint = 162;
  texts.open = 163;
  texts.cancel = 164;
  texts.cancel_hint = 0;
  texts.bitmap_cannot_open = 165;
  texts.eto_caption = 166;
  texts.picture_caption = 167;
  texts.searching = 168;
  texts.auto_search_stopped = 169;
  texts.no_file_name = 170;
  texts.picture_cannot_open = 171;
  texts.paper_size = 172;
  texts.picture_size = 173;
  texts.warning_title = kTextWarningCaption;
  return texts;
}

void TMainForm::open_settings() {
  if (!label_) return;
  TDataForm form(front_end_, *label_, this);
  // show_modal returns once the window is closed; the settings are stored and written whichever
  // way it closed, and the print button then follows the bindings they now hold.
  show_modal(form);
  form.store_and_write();
  update_buttons();
}

void TMainForm::open_records() {
  // The same test as the print button's enabled state, so a call without bound columns does
  // nothing.
  if (!label_ || !label_->settings.any_bound()) return;
  TExecForm form(front_end_, *label_, this);
  // The data is opened before the window is shown, and the main window comes back only when the
  // record window closes.
  form.open_data();
  hide();
  show_modal(form);
  show();
}

int run_main_window(FrontEnd& front_end) {
  TMainForm window(front_end);
  // The dialog's result is not used: the interactive run always ends with 0.
  window.exec();
  return 0;
}

}  // namespace lbl::database
