/*
 * Edits a text object through a TextForm, built over the program directory's vardel.doc record
 * file, the optional Windows font table, the object type and the system clock. The controls cover
 * printer or Windows font, the font list, width and height boxes, the character gap, five styles,
 * the data line edit, the shared SerialControls group and a date/time group. Each change is
 * written into the form, and once the dialog has been shown the preview is redrawn from
 * form_->preview(). filling_ marks the stretches where the dialog refills its own widgets, so
 * their signals do not flow back into the form. On OK, done collects the remaining control values,
 * lets the form confirm them, and writes them back before closing.
 */
#include "dialogs/object/text_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/common/hint_toggle.h"
#include "dialogs/files/preview_image.h"
#include "dialogs/object/byte_limit.h"
#include "dialogs/object/object_preview.h"
#include "dialogs/object/serial_controls.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

namespace {

// kStyles and kStyleNames share one index order, which also matches the texts kTextItalic + i.
constexpr TextForm::Style kStyles[5] = {TextForm::Style::kItalic, TextForm::Style::kBold, TextForm::Style::kUnderline,
                                        TextForm::Style::kStrikeOut, TextForm::Style::kFixedPitch};
constexpr const char* kStyleNames[5] = {"CheckBox8", "CheckBox9", "CheckBox4", "CheckBox5", "CheckBox6"};

QComboBox* make_size_box(const char* name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  // At most 4 characters can be typed into a size box.
  box->lineEdit()->setMaxLength(4);
  box->setMinimumContentsLength(5);
  return box;
}

}  // namespace

TextDialog::TextDialog(const std::filesystem::path& directory, const QString& caption, LabelObject& object,
                       const raster::WindowsFontTable* fonts, int type, int language_offset, QWidget* parent)
    : QDialog(parent), directory_(directory), fonts_(fonts) {
  setObjectName("TForm3");
  setWindowTitle(caption);
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  // The record file is opened before the form, which is built over it.
  config_ = KeyedRecordFile::open(directory / "vardel.doc");
  form_ = std::make_unique<TextForm>(object, *config_, fonts, type, system_clock());
  build();
  set_texts();
  // filling_ covers all three refills, so the widgets' signals neither write back into the form
  // nor redraw.
  filling_ = true;
  show_font();
  gap_->setValue(object.gap);
  show_date();
  filling_ = false;
  // show_setup comes after show_date because fill selects the stored serial window in data_'s
  // text, which show_date has just set.
  serial_->show_setup(form_->serial());
}

TextDialog::~TextDialog() = default;

// Only the first show draws; before it, redraw returns at once.
void TextDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  redraw();
}

void TextDialog::build() {
  printer_font_ = new QRadioButton(this);
  printer_font_->setObjectName("RadioButton1");
  windows_font_ = new QRadioButton(this);
  windows_font_->setObjectName("RadioButton2");

  font_label_ = new QLabel(this);
  font_ = new QComboBox(this);
  font_->setObjectName("ComboBox1");
  font_->setMinimumContentsLength(22);
  font_->setMaxVisibleItems(20);
  font_label_->setBuddy(font_);
  width_label_ = new QLabel(this);
  width_ = make_size_box("ComboBox2", this);
  width_label_->setBuddy(width_);
  height_label_ = new QLabel(this);
  height_ = make_size_box("ComboBox3", this);
  height_label_->setBuddy(height_);
  gap_label_ = new QLabel(this);
  gap_ = new QSpinBox(this);
  gap_->setObjectName("UpDown1");
  gap_->findChild<QLineEdit*>()->setObjectName("Edit1");
  gap_->setRange(kTextGapMinimum, kTextGapMaximum);
  gap_label_->setBuddy(gap_);

  style_group_ = new QGroupBox(this);
  style_group_->setObjectName("GroupBox3");
  auto* style_layout = new QHBoxLayout(style_group_);
  for (int i = 0; i < 5; ++i) {
    styles_[i] = new QCheckBox(style_group_);
    styles_[i]->setObjectName(kStyleNames[i]);
    style_layout->addWidget(styles_[i]);
  }
  style_layout->addStretch(1);

  data_label_ = new QLabel(this);
  data_ = new QLineEdit(this);
  data_->setObjectName("Edit3");
  // The data box takes at most kTextDataBytes bytes once its text is converted to Big5.
  limit_to_big5_bytes(data_, kTextDataBytes);
  // The box is at least as wide as forty zeros in the dialog's font.
  data_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(40, QLatin1Char('0'))));
  data_label_->setBuddy(data_);

  serial_ = new SerialControls("Edit2", "UpDown2", this);
  // This must come before the serial_->show_setup call at the end of the constructor.
  serial_->set_data_edit(data_);

  date_group_ = new QGroupBox(this);
  date_group_->setObjectName("GroupBox2");
  date_on_ = new QCheckBox(date_group_);
  date_on_->setObjectName("CheckBox3");
  date_format_ = new QComboBox(date_group_);
  date_format_->setObjectName("ComboBox4");
  date_format_->setMinimumContentsLength(16);
  auto* date_layout = new QHBoxLayout(date_group_);
  date_layout->addWidget(date_on_);
  date_layout->addWidget(date_format_, 1);

  image_ = new PreviewImage(this);
  image_->setObjectName("Image1");
  image_->setMinimumSize(360, 90);

  hints_ = new HintToggle(this);
  hints_->setObjectName("StaticText1");
  ok_ = new QPushButton(this);
  ok_->setObjectName("BitBtn1");
  ok_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("BitBtn2");

  auto* kinds = new QHBoxLayout;
  kinds->addWidget(printer_font_);
  kinds->addWidget(windows_font_);
  kinds->addStretch(1);

  auto* grid = new QGridLayout;
  grid->addWidget(font_label_, 0, 0);
  grid->addWidget(font_, 0, 1, 1, 5);
  grid->addWidget(width_label_, 1, 0);
  grid->addWidget(width_, 1, 1);
  grid->addWidget(height_label_, 1, 2);
  grid->addWidget(height_, 1, 3);
  grid->addWidget(gap_label_, 1, 4);
  grid->addWidget(gap_, 1, 5);
  grid->addWidget(data_label_, 2, 0);
  grid->addWidget(data_, 2, 1, 1, 5);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnStretch(5, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hints_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kinds);
  layout->addLayout(grid);
  layout->addWidget(style_group_);
  layout->addWidget(serial_);
  layout->addWidget(date_group_);
  layout->addWidget(image_, 1);
  layout->addLayout(buttons);

  setTabOrder(printer_font_, windows_font_);
  setTabOrder(windows_font_, font_);
  setTabOrder(font_, width_);
  setTabOrder(width_, height_);
  setTabOrder(height_, gap_);
  setTabOrder(gap_, data_);
  setTabOrder(data_, styles_[0]);
  for (int i = 0; i < 4; ++i) setTabOrder(styles_[i], styles_[i + 1]);
  setTabOrder(styles_[4], serial_->use_box());
  setTabOrder(serial_->use_box(), serial_->zeros_box());
  setTabOrder(serial_->zeros_box(), serial_->alphabet_box());
  setTabOrder(serial_->alphabet_box(), serial_->step_box());
  setTabOrder(serial_->step_box(), date_on_);
  setTabOrder(date_on_, date_format_);
  setTabOrder(date_format_, ok_);
  setTabOrder(ok_, cancel_);

  // After the form switches kind, show_font refills the font list under filling_ so the font box
  // does not choose a row; one redraw follows.
  auto kind_chosen = [this](bool windows) {
    if (filling_) return;
    form_->set_windows_font(windows);
    filling_ = true;
    show_font();
    filling_ = false;
    redraw();
  };
  connect(printer_font_, &QRadioButton::clicked, this, [kind_chosen] { kind_chosen(false); });
  connect(windows_font_, &QRadioButton::clicked, this, [kind_chosen] { kind_chosen(true); });
  // font_->clear() reports row -1, which is skipped.
  connect(font_, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    form_->choose_font_row(row);
    filling_ = true;
    show_sizes();
    filling_ = false;
    redraw();
  });
  // The form turns the typed text into the size that counts, and the box is then set to show that
  // number.
  auto leave_size = [this](QComboBox* box, bool width) {
    const std::string text = qstring_to_big5(box->currentText());
    const int size = width ? form_->leave_width(text) : form_->leave_height(text);
    box->setCurrentText(QString::number(size));
  };
  // editingFinished is sent on Return or when the line edit loses the focus.
  connect(width_->lineEdit(), &QLineEdit::editingFinished, this, [this, leave_size] { leave_size(width_, true); });
  connect(height_->lineEdit(), &QLineEdit::editingFinished, this, [this, leave_size] { leave_size(height_, false); });
  connect(gap_, &QSpinBox::valueChanged, this, [this](int value) {
    if (filling_) return;
    form_->set_gap(value);
    redraw();
  });
  for (int i = 0; i < 5; ++i) {
    connect(styles_[i], &QCheckBox::toggled, this, [this, i](bool on) {
      if (filling_) return;
      form_->set_style(kStyles[i], on);
      redraw();
    });
  }
  // The box's own text: a cut made while the change is reported has
  // already replaced the text the signal carries.
  connect(data_, &QLineEdit::textChanged, this, [this] {
    if (filling_) return;
    form_->set_data(qstring_to_big5(data_->text()));
    redraw();
  });
  // The date setting changes which formats show, whether the data is read-only and its text.
  // show_setup runs again so the serial group matches, including whether its check box is enabled.
  connect(date_on_, &QCheckBox::clicked, this, [this](bool on) {
    form_->set_date_time(on);
    filling_ = true;
    show_date();
    filling_ = false;
    serial_->show_setup(form_->serial());
    redraw();
  });
  // A new format changes the object's value; data_ is refilled under filling_ so textChanged does
  // not store the shown text back.
  connect(date_format_, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    form_->choose_date_format(row);
    filling_ = true;
    data_->setText(big5_to_qstring(field_text(form_->object().value)));
    filling_ = false;
    redraw();
  });
  // The zero setting goes straight into the object; fill's own setChecked writes the same value
  // back.
  connect(serial_->zeros_box(), &QCheckBox::toggled, this,
          [this](bool on) { form_->object().zero_suppression = on ? 1 : 0; });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TextDialog::set_texts() {
  printer_font_->setText(strings_.text(kTextPrinterFont));
  windows_font_->setText(strings_.text(kTextWindowsFont));
  font_label_->setText(strings_.text(kTextFontFormat));
  width_label_->setText(strings_.text(kTextCharWidth));
  height_label_->setText(strings_.text(kTextCharHeight));
  gap_label_->setText(strings_.text(kTextCharGap));
  data_label_->setText(strings_.text(kTextFontData));
  date_group_->setTitle(strings_.text(kTextDateTimeGroup));
  date_on_->setText(strings_.text(kTextDateTime));
  style_group_->setTitle(strings_.text(kTextStyleGroup));
  for (int i = 0; i < 5; ++i) styles_[i]->setText(strings_.text(kTextItalic + i));
  hints_->setText(strings_.text(kTextHints));
  ok_->setText(strings_.text(kTextOk));
  cancel_->setText(strings_.text(kTextCancel));
  // The hinted widgets take consecutive hint strings starting at kHintPrinterFont, in the order of
  // this array.
  QWidget* hinted[] = {printer_font_, windows_font_, font_, width_, height_, gap_, data_};
  for (int i = 0; i < static_cast<int>(std::size(hinted)); ++i)
    hints_->set_hint(hinted[i], strings_.text(kHintPrinterFont + i));
  hints_->set_hint(date_on_, strings_.text(kHintDateTime));
  hints_->set_hint(date_format_, strings_.text(kHintDateTime));
  for (QCheckBox* box : styles_) hints_->set_hint(box, strings_.text(kHintStyles));
  hints_->set_hint(ok_, strings_.text(kHintObjectOk));
  hints_->set_hint(cancel_, strings_.text(kHintObjectCancel));
  hints_->set_hint(hints_, strings_.text(kHintHints));
  serial_->set_texts(strings_, *hints_);
}

void TextDialog::show_font() {
  // Both kind buttons show or hide together, as the form decides.
  printer_font_->setVisible(form_->kind_choice_shown());
  windows_font_->setVisible(form_->kind_choice_shown());
  (form_->windows_font() ? windows_font_ : printer_font_)->setChecked(true);
  font_->clear();
  for (const SortedChoice& choice : form_->font_choices()) font_->addItem(big5_to_qstring(choice.text));
  font_->setCurrentIndex(form_->font_row());
  gap_->setEnabled(form_->gap_enabled());
  gap_label_->setEnabled(form_->gap_enabled());
  for (int i = 0; i < 5; ++i) {
    styles_[i]->setEnabled(form_->styles_enabled());
    // Disabled styles are shown unchecked; only the check boxes change, not the form's styles.
    styles_[i]->setChecked(form_->styles_enabled() && form_->style(kStyles[i]));
  }
  show_sizes();
}

void TextDialog::show_sizes() {
  const LabelObject& o = form_->object();
  width_->clear();
  height_->clear();
  for (const std::string& item : form_->width_items()) width_->addItem(big5_to_qstring(item));
  for (const std::string& item : form_->height_items()) height_->addItem(big5_to_qstring(item));
  // The boxes show the object's sizes even when they are not among the list items.
  width_->setCurrentText(QString::number(o.width));
  height_->setCurrentText(QString::number(o.height));
}

void TextDialog::show_date() {
  date_group_->setVisible(form_->date_time_shown());
  date_on_->setChecked(form_->object().date_time != 0);
  date_format_->clear();
  for (const std::string& format : form_->date_formats()) date_format_->addItem(big5_to_qstring(format));
  date_format_->setCurrentIndex(form_->date_format_row());
  // The format list is visible only while a date or time is on.
  date_format_->setVisible(form_->object().date_time != 0);
  data_->setReadOnly(form_->data_read_only());
  data_->setText(big5_to_qstring(field_text(form_->object().value)));
}

void TextDialog::redraw() {
  if (!shown_) return;
  // A null image means the text could not be drawn; the empty image is still set and a message is
  // shown.
  const QImage image = draw_text_preview(directory_, form_->preview(), fonts_);
  image_->set_image(image);
  if (image.isNull()) say(this, QStringLiteral("Font Load Error !\n\n Please Confirm !!!"));
}

// Collects the values the form reads only on closing: the size texts and everything in the serial
// group, including the kept window.
TextForm::Controls TextDialog::controls() const {
  TextForm::Controls c;
  c.width_text = qstring_to_big5(width_->currentText());
  c.height_text = qstring_to_big5(height_->currentText());
  c.step = serial_->step_box()->value();
  c.remove_leading_zeros = serial_->zeros_box()->isChecked();
  c.alphabet_text = serial_->alphabet_text();
  c.selection = serial_->selection();
  return c;
}

void TextDialog::done(int result) {
  const TextForm::Controls c = controls();
  // On OK, any problem from confirm keeps the dialog open after a warning; Cancel skips the check.
  if (result == QDialog::Accepted && form_->confirm(c) != TextForm::Problem::kNone) {
    warn(this, strings_.text(kWarningTitle), strings_.text(TextForm::message_number(TextForm::Problem::kSerialStep)));
    return;
  }
  // Runs for both OK and Cancel once the OK check has passed.
  form_->write_back(c);
  QDialog::done(result);
}

}  // namespace lbl
