/*
 * Edits a PDF417 label object through a Pdf417Form, which the constructor opens before any widget
 * exists. The dialog has a data file panel, a preview box and four symbol settings (level,
 * density, height and columns). Each setting change goes straight into the form and asks for a new
 * preview. The preview is drawn only after the first showEvent: the old bitmap is deleted, the
 * rendering library is called with the program directory and the object, and the bitmap is loaded
 * back as a BMP. On OK, done first lets the data file panel settle and may keep the dialog open.
 */
#include "dialogs/object/pdf417_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <system_error>

#include "dialogs/object/data_file_panel.h"
#include "dialogs/object/fitted_image.h"
#include "files/picture_preview.h"
#include "rasterlib/capi/rasterlib.h"

namespace lbl {

// The order matters: the form must be open before build hands its data file to the panel, and
// show_values reads the form's values into widgets that build creates.
Pdf417Dialog::Pdf417Dialog(const std::filesystem::path& directory, const QString& caption, LabelObject& object,
                           int language_offset, QWidget* parent)
    : QDialog(parent), directory_(directory) {
  setObjectName("TForm13");
  setWindowTitle(caption);
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  form_ = std::make_unique<Pdf417Form>(object, directory);
  form_->open();
  build();
  set_texts();
  show_values();
}

Pdf417Dialog::~Pdf417Dialog() = default;

// The spin box is limited to the range's minimum and maximum; its inner line edit gets edit_name
// when it is found, so both parts can be looked up by object name.
QSpinBox* Pdf417Dialog::make_number(const char* up_name, const char* edit_name, const Pdf417Range& range) {
  auto* box = new QSpinBox(this);
  box->setObjectName(up_name);
  box->setRange(range.minimum, range.maximum);
  box->setAccelerated(true);
  if (auto* inner = box->findChild<QLineEdit*>()) inner->setObjectName(edit_name);
  return box;
}

void Pdf417Dialog::build() {
  // The panel works on the form's data file and gets the same program directory and string table
  // as the dialog.
  panel_ = new DataFilePanel(form_->data_file(), directory_, strings_, this);

  sample_ = new QGroupBox(this);
  sample_->setObjectName("GroupBox1");
  image_ = new FittedImage(sample_);
  image_->setMinimumSize(260, 160);
  auto* sample_layout = new QVBoxLayout(sample_);
  sample_layout->addWidget(image_);

  level_label_ = new QLabel(this);
  level_ = new QComboBox(this);
  level_->setObjectName("LevelRate");
  // Items are added in level order, and the row number is what set_level receives and what level()
  // sets back. The list must therefore stay in that order.
  for (int level = kPdf417Levels.minimum; level <= kPdf417Levels.maximum; ++level)
    level_->addItem(QString::fromStdString(pdf417_level_name(level)));
  level_label_->setBuddy(level_);
  density_label_ = new QLabel(this);
  density_ = make_number("DenUp", "DenEdit", kPdf417Densities);
  density_label_->setBuddy(density_);
  height_label_ = new QLabel(this);
  height_ = make_number("HUp", "HEdit", kPdf417Heights);
  height_label_->setBuddy(height_);
  columns_label_ = new QLabel(this);
  columns_ = make_number("ColUp", "ColEdit", kPdf417Columns);
  columns_label_->setBuddy(columns_);

  ok_ = new QPushButton(this);
  ok_->setObjectName("BitBtn2");
  ok_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("BitBtn3");
  cancel_->setAutoDefault(false);

  auto* settings = new QGridLayout;
  QLabel* labels[] = {level_label_, density_label_, height_label_, columns_label_};
  QWidget* fields[] = {level_, density_, height_, columns_};
  // Row r puts labels[r] beside fields[r], so both arrays must list the four settings in the same
  // order.
  for (int row = 0; row < 4; ++row) {
    settings->addWidget(labels[row], row, 0);
    settings->addWidget(fields[row], row, 1);
  }
  settings->setColumnStretch(1, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(sample_, 1);
  right->addLayout(settings);
  auto* columns = new QHBoxLayout;
  // The data file panel and the right-hand column share the width 3 to 2.
  columns->addWidget(panel_, 3);
  columns->addLayout(right, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);
  resize(760, 440);

  // Each call links one widget to the next, giving a single chain from the file name box through
  // the settings to OK and Cancel.
  setTabOrder(panel_->name_box(), panel_->browse_button());
  setTabOrder(panel_->browse_button(), panel_->save_button());
  setTabOrder(panel_->save_button(), panel_->memo());
  setTabOrder(panel_->memo(), level_);
  setTabOrder(level_, density_);
  setTabOrder(density_, height_);
  setTabOrder(height_, columns_);
  setTabOrder(columns_, ok_);
  setTabOrder(ok_, cancel_);

  // An index of -1 is reported when the combo box has no current item; it is not a level, so it is
  // ignored.
  connect(level_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    form_->set_level(index);
    draw_preview();
  });
  connect_number(density_, &Pdf417Form::set_density);
  connect_number(height_, &Pdf417Form::set_height);
  connect_number(columns_, &Pdf417Form::set_columns);
  connect(panel_, &DataFilePanel::file_chosen, this, &Pdf417Dialog::draw_preview);
  connect(panel_, &DataFilePanel::saved, this, &Pdf417Dialog::draw_preview);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Shared by the three spin boxes: the member pointer picks which setter of the form gets the new
// value, then the preview is redrawn. For example, density_ ends in set_density(value).
void Pdf417Dialog::connect_number(QSpinBox* box, void (Pdf417Form::*set)(int)) {
  connect(box, &QSpinBox::valueChanged, this, [this, set](int value) {
    (form_.get()->*set)(value);
    draw_preview();
  });
}

void Pdf417Dialog::set_texts() {
  sample_->setTitle(strings_.text(kTextSample));
  level_label_->setText(strings_.text(kTextSecurityLevel));
  density_label_->setText(strings_.text(kTextPdf417Density));
  height_label_->setText(strings_.text(kTextPdf417Height));
  columns_label_->setText(strings_.text(kTextPdf417Columns));
  ok_->setText(strings_.text(kTextOk));
  cancel_->setText(strings_.text(kTextCancel));
}

void Pdf417Dialog::show_values() {
  // The blockers keep these programmatic settings from being written back into the form and
  // triggering redraws; they are lifted when the function returns.
  const QSignalBlocker b1(level_), b2(density_), b3(height_), b4(columns_);
  level_->setCurrentIndex(form_->level());
  density_->setValue(form_->density());
  height_->setValue(form_->height());
  columns_->setValue(form_->columns());
  panel_->show_field();
  panel_->name_box()->setFocus();
}

// A show event arrives every time the dialog is shown; shown_ makes only the first one draw, and
// that draw covers everything set up in the constructor.
void Pdf417Dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  draw_preview();
}

void Pdf417Dialog::draw_preview() {
  // Before the first show, changes only update the form; the preview waits for showEvent.
  if (!shown_) return;
  image_->clear();
  // Nothing to draw is no failure: the memo already says there is no data.
  if (!form_->has_preview_data()) return;
  const std::filesystem::path bitmap = directory_ / kPreviewBitmapName;
  // The renderer writes the bitmap only when it can draw the symbol: an old
  // one must not be shown in its place.
  std::error_code ec;
  // The error_code overload means a bitmap that does not exist yet is not an exception.
  std::filesystem::remove(bitmap, ec);
  const std::string directory = directory_.string();
  // The form passes the object to the callback; directory is captured by reference and lives until
  // draw_preview returns.
  form_->draw_preview([&directory](LabelObject& object) {
    int row_bytes = 0;
    Pdf417(directory.c_str(), &object, &row_bytes, 1);
    return true;
  });
  QImage image;
  // Loading fails when the renderer wrote no bitmap, since the old one was removed above. The user
  // is then told through inform, and the preview stays cleared.
  if (!image.load(QFile::decodeName(bitmap.c_str()), "BMP")) {
    inform(this, strings_.text(kMsgPdf417CannotOpen));
    return;
  }
  image_->set_image(image);
}

// Only an accepted close waits for settle_before_close, and a false result keeps the dialog open;
// a rejected close goes straight through.
void Pdf417Dialog::done(int result) {
  if (result == QDialog::Accepted && !panel_->settle_before_close()) return;
  QDialog::done(result);
}

}  // namespace lbl
