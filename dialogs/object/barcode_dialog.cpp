/*
 * Runs the barcode object dialog over a BarcodeForm, which is built from the object, the
 * vardel.doc record file, the resolution and the type. Every user edit is routed through a lambda
 * into form_, and usually a redraw follows. The form's state is pushed back into the widgets
 * through show_symbology and show_readable. While the program itself sets widgets, filling_ is
 * raised so that their change signals do not feed back into the form. No preview is drawn until
 * the dialog has first been shown. done collects the controls, checks them on OK, and writes them
 * back on every close.
 */
#include "dialogs/object/barcode_dialog.h"

#include <QButtonGroup>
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

// QSpinBox keeps its text in a child QLineEdit, and that child gets edit_name. The pair can then
// be found under both names.
QSpinBox* make_spin(const char* spin_name, const char* edit_name, int minimum, int maximum, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(spin_name);
  spin->findChild<QLineEdit*>()->setObjectName(edit_name);
  spin->setRange(minimum, maximum);
  return spin;
}

// Clearing an editable combo also clears its text, so callers set the current text after
// refilling.
void fill_combo(QComboBox* box, const std::vector<std::string>& items) {
  box->clear();
  for (const std::string& item : items) box->addItem(big5_to_qstring(item));
}

}  // namespace

// The order matters here. config_ must be open before form_ is built because the form takes
// *config_, and set_texts needs the widgets that build creates.
BarcodeDialog::BarcodeDialog(const std::filesystem::path& directory, const QString& caption, LabelObject& object,
                             int resolution, int type, int language_offset, QWidget* parent)
    : QDialog(parent), directory_(directory) {
  setObjectName("TForm6");
  setWindowTitle(caption);
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  // config_ is declared before form_, so form_ is destroyed first and never outlives the record
  // file it was given.
  config_ = KeyedRecordFile::open(directory / "vardel.doc");
  form_ = std::make_unique<BarcodeForm>(object, *config_, resolution, type);
  build();
  set_texts();
  // The first addItem moves the combo from index -1 to 0 and emits currentIndexChanged. Raising
  // filling_ makes the handler ignore that and the other setText signals below.
  filling_ = true;
  for (const std::string& name : form_->symbology_names()) symbology_->addItem(big5_to_qstring(name));
  data_->setText(big5_to_qstring(field_text(object.value)));
  conversion_->setText(big5_to_qstring(form_->conversion_text()));
  readable_->setChecked(object.readable != 0);
  // This selects the form's own symbology and fills the ratio, height, gap, guard and position
  // controls while filling_ is still set.
  show_symbology();
  filling_ = false;
  serial_->show_setup(form_->serial());
}

BarcodeDialog::~BarcodeDialog() = default;

// redraw does nothing until shown_ is set. The first show therefore draws exactly one preview, and
// later shows draw none.
void BarcodeDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  redraw();
}

void BarcodeDialog::build() {
  symbology_label_ = new QLabel(this);
  symbology_ = new QComboBox(this);
  symbology_->setObjectName("ComboBox1");
  // The width is given in characters, so all symbology names stay readable.
  symbology_->setMinimumContentsLength(24);
  symbology_label_->setBuddy(symbology_);

  ratio_label_ = new QLabel(this);
  ratio_ = new QComboBox(this);
  ratio_->setObjectName("ComboBox2");
  // The combo is editable so that a value can be typed. With NoInsert, typed text never becomes a
  // list item, and setMaxLength caps it in characters.
  ratio_->setEditable(true);
  ratio_->setInsertPolicy(QComboBox::NoInsert);
  ratio_->lineEdit()->setMaxLength(kRatioEditBytes);
  ratio_label_->setBuddy(ratio_);
  height_label_ = new QLabel(this);
  height_ = new QComboBox(this);
  height_->setObjectName("ComboBox3");
  height_->setEditable(true);
  height_->setInsertPolicy(QComboBox::NoInsert);
  height_->lineEdit()->setMaxLength(kBarHeightEditBytes);
  height_label_->setBuddy(height_);
  gap_label_ = new QLabel(this);
  gap_ = make_spin("UpDown1", "Edit1", 0, kMaxBarGap, this);
  gap_label_->setBuddy(gap_);
  guard_label_ = new QLabel(this);
  guard_ = make_spin("UpDown2", "Edit2", 0, kMaxGuardExtension, this);
  guard_label_->setBuddy(guard_);

  data_label_ = new QLabel(this);
  data_ = new QLineEdit(this);
  data_->setObjectName("Edit3");
  // The data box is cut on Big5 byte count as the user types, so it shows only what the object's
  // field can hold.
  limit_to_big5_bytes(data_, kBarcodeDataEditBytes);
  data_label_->setBuddy(data_);

  check_group_ = new QGroupBox(this);
  check_group_->setObjectName("GroupBox2");
  check_digit_ = new QLineEdit(check_group_);
  check_digit_->setObjectName("Edit4");
  // The check digit is only shown. It is filled by redraw and cannot be typed into or tabbed to.
  check_digit_->setReadOnly(true);
  check_digit_->setFocusPolicy(Qt::NoFocus);
  check_group_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  // The box is sized to fit ten '0' characters in the current font.
  check_digit_->setFixedWidth(check_digit_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
  (new QHBoxLayout(check_group_))->addWidget(check_digit_);

  conversion_group_ = new QGroupBox(this);
  conversion_group_->setObjectName("GroupBox1");
  conversion_label_ = new QLabel(conversion_group_);
  conversion_ = new QLineEdit(conversion_group_);
  conversion_->setObjectName("Edit6");
  limit_to_big5_bytes(conversion_, kConversionTextBytes);
  conversion_label_->setBuddy(conversion_);
  auto* conversion_layout = new QHBoxLayout(conversion_group_);
  conversion_layout->addWidget(conversion_label_);
  conversion_layout->addWidget(conversion_, 1);

  readable_ = new QCheckBox(this);
  readable_->setObjectName("CheckBox3");
  position_group_ = new QGroupBox(this);
  position_group_->setObjectName("RadioGroup1");
  positions_ = new QButtonGroup(this);
  auto* position_layout = new QHBoxLayout(position_group_);
  // Button ids 0 to 2 are the values of readable_position. show_readable and idClicked both rely
  // on this mapping.
  for (int p = 0; p < 3; ++p) {
    auto* button = new QRadioButton(position_group_);
    button->setObjectName(QStringLiteral("RadioGroup1_%1").arg(p));
    positions_->addButton(button, p);
    position_layout->addWidget(button);
  }

  serial_ = new SerialControls("Edit5", "UpDown4", this);
  serial_->set_data_edit(data_);

  image_ = new PreviewImage(this);
  image_->setObjectName("Image1");
  image_->setMinimumSize(360, 110);

  hints_ = new HintToggle(this);
  hints_->setObjectName("StaticText1");
  ok_ = new QPushButton(this);
  ok_->setObjectName("BitBtn1");
  ok_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("BitBtn2");

  auto* grid = new QGridLayout;
  grid->addWidget(symbology_label_, 0, 0);
  grid->addWidget(symbology_, 0, 1, 1, 3);
  grid->addWidget(ratio_label_, 1, 0);
  grid->addWidget(ratio_, 1, 1);
  grid->addWidget(height_label_, 1, 2);
  grid->addWidget(height_, 1, 3);
  grid->addWidget(gap_label_, 2, 0);
  grid->addWidget(gap_, 2, 1);
  grid->addWidget(guard_label_, 2, 2);
  grid->addWidget(guard_, 2, 3);
  grid->addWidget(data_label_, 3, 0);
  grid->addWidget(data_, 3, 1, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);

  auto* middle = new QHBoxLayout;
  middle->addWidget(check_group_);
  middle->addWidget(conversion_group_, 1);
  middle->addStretch(1);

  auto* readable_row = new QHBoxLayout;
  readable_row->addWidget(readable_);
  readable_row->addWidget(position_group_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hints_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(middle);
  layout->addLayout(readable_row);
  layout->addWidget(serial_);
  layout->addWidget(image_, 1);
  layout->addLayout(buttons);

  // Only the first radio button of the position group sits in the tab chain.
  setTabOrder(symbology_, ratio_);
  setTabOrder(ratio_, height_);
  setTabOrder(height_, gap_);
  setTabOrder(gap_, guard_);
  setTabOrder(guard_, data_);
  setTabOrder(data_, conversion_);
  setTabOrder(conversion_, readable_);
  setTabOrder(readable_, positions_->button(0));
  setTabOrder(positions_->button(0), serial_->use_box());
  setTabOrder(serial_->use_box(), serial_->zeros_box());
  setTabOrder(serial_->zeros_box(), serial_->alphabet_box());
  setTabOrder(serial_->alphabet_box(), serial_->step_box());
  setTabOrder(serial_->step_box(), ok_);
  setTabOrder(ok_, cancel_);

  // Index -1 is reported when the combo is cleared. After the form switches symbology, every
  // dependent control is refilled under filling_ so that their own signals do not overwrite what
  // the form just chose. Then one redraw follows.
  connect(symbology_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (filling_ || index < 0) return;
    form_->choose_symbology(index);
    filling_ = true;
    conversion_->setText(big5_to_qstring(form_->conversion_text()));
    show_symbology();
    filling_ = false;
    redraw();
  });
  // The box's own text: a cut made while the change is reported has
  // already replaced the text the signal carries.
  connect(data_, &QLineEdit::textChanged, this, [this] {
    // The text set in the constructor and by the program is kept out of the form.
    if (filling_) return;
    form_->set_data(qstring_to_big5(data_->text()));
    redraw();
  });
  // Gap and guard changes go straight to the form and redraw the preview.
  connect(gap_, &QSpinBox::valueChanged, this, [this](int value) {
    if (filling_) return;
    form_->set_gap(value);
    redraw();
  });
  connect(guard_, &QSpinBox::valueChanged, this, [this](int value) {
    if (filling_) return;
    form_->set_guard(value);
    redraw();
  });
  // The conversion text is stored in the form but does not trigger a redraw.
  connect(conversion_, &QLineEdit::textChanged, this, [this] {
    if (filling_) return;
    form_->set_conversion_text(qstring_to_big5(conversion_->text()));
  });
  // Turning the human-readable line on or off also changes whether its position can be chosen.
  // show_readable updates that before the redraw.
  connect(readable_, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    form_->set_readable(on);
    show_readable();
    redraw();
  });
  // idClicked comes only from user clicks, not from setChecked in show_readable, so no filling_
  // check is needed.
  connect(positions_, &QButtonGroup::idClicked, this, [this](int id) {
    form_->set_position(id);
    redraw();
  });
  // The leading-zero box writes zero_suppression into the object directly. It bypasses filling_
  // and does not redraw.
  connect(serial_->zeros_box(), &QCheckBox::toggled, this,
          [this](bool on) { form_->object().zero_suppression = on ? 1 : 0; });
  // Both buttons end in done, which validates and writes back.
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void BarcodeDialog::set_texts() {
  symbology_label_->setText(strings_.text(kTextSymbology));
  ratio_label_->setText(strings_.text(kTextBarRatio));
  height_label_->setText(strings_.text(kTextBarHeight));
  gap_label_->setText(strings_.text(kTextBarGap));
  data_label_->setText(strings_.text(kTextBarData));
  check_group_->setTitle(strings_.text(kTextCheckDigit));
  conversion_label_->setText(strings_.text(kTextConversion));
  guard_label_->setText(strings_.text(kTextGuardBars));
  position_group_->setTitle(strings_.text(kTextReadablePlace));
  // The three position captions are consecutive string numbers starting at kTextFirstPlace.
  for (int p = 0; p < 3; ++p) positions_->button(p)->setText(strings_.text(kTextFirstPlace + p));
  readable_->setText(strings_.text(kTextReadable));
  hints_->setText(strings_.text(kTextHints));
  ok_->setText(strings_.text(kTextOk));
  cancel_->setText(strings_.text(kTextCancel));
  // Hint numbers run consecutively in this array's order. For example, guard_ takes kHintSymbology
  // + 7 and position_group_ takes kHintSymbology + 8, so reordering the array reassigns hints.
  QWidget* hinted[] = {symbology_, ratio_, height_, gap_, data_, check_digit_, conversion_, guard_, position_group_};
  for (int i = 0; i < static_cast<int>(std::size(hinted)); ++i)
    hints_->set_hint(hinted[i], strings_.text(kHintSymbology + i));
  hints_->set_hint(readable_, strings_.text(kHintReadable));
  hints_->set_hint(ok_, strings_.text(kHintObjectOk));
  hints_->set_hint(cancel_, strings_.text(kHintObjectCancel));
  hints_->set_hint(hints_, strings_.text(kHintHints));
  serial_->set_texts(strings_, *hints_);
}

// This pushes the form's current symbology state into the widgets. Callers raise filling_ around
// it because setCurrentIndex and setValue emit change signals.
void BarcodeDialog::show_symbology() {
  const LabelObject& o = form_->object();
  symbology_->setCurrentIndex(form_->symbology());
  conversion_group_->setVisible(form_->conversion_shown());
  const bool geometry = form_->geometry_enabled();
  // The lists are refilled before setCurrentText, because fill_combo's clear would wipe the text.
  fill_combo(ratio_, form_->ratio_items());
  fill_combo(height_, form_->height_items());
  ratio_->setCurrentText(big5_to_qstring(form_->ratio_text()));
  height_->setCurrentText(big5_to_qstring(form_->height_text()));
  ratio_->setEnabled(geometry);
  height_->setEnabled(geometry);
  gap_->setValue(o.gap);
  gap_->setEnabled(form_->gap_enabled());
  gap_label_->setEnabled(form_->gap_enabled());
  guard_->setValue(o.guard);
  guard_->setEnabled(form_->guard_enabled());
  show_readable();
}

// When readable_position is outside 0 to 2, button() returns null and every button is unchecked.
// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
// moment of the change.
void BarcodeDialog::show_readable() {
  position_group_->setEnabled(form_->position_enabled());
  const int position = form_->object().readable_position;
  if (QAbstractButton* button = positions_->button(position)) {
    button->setChecked(true);
  } else if (QAbstractButton* checked = positions_->checkedButton()) {
    positions_->setExclusive(false);
    checked->setChecked(false);
    positions_->setExclusive(true);
  }
}

// Nothing is drawn before the first show. The check digit is cleared first, so a failed check
// leaves both it and the preview empty.
void BarcodeDialog::redraw() {
  if (!shown_) return;
  check_digit_->clear();
  std::string check;
  if (!form_->check(&check)) {
    image_->clear();
    return;
  }
  check_digit_->setText(big5_to_qstring(check));
  // The form's preview object is drawn into the directory's preview bitmap. A null image means
  // drawing or loading failed.
  const QImage image = draw_barcode_preview(directory_, form_->preview_object());
  image_->set_image(image);
  if (image.isNull()) say(this, QStringLiteral("Barcode Font Error !\n\n Please Check!!!"));
}

// This is a snapshot of the widget values that the form reads on close. The ratio and height are
// taken as the typed text, whether or not that text is a list item.
BarcodeForm::Controls BarcodeDialog::controls() const {
  BarcodeForm::Controls c;
  c.ratio_text = qstring_to_big5(ratio_->currentText());
  c.height_text = qstring_to_big5(height_->currentText());
  c.gap = gap_->value();
  c.guard = guard_->value();
  c.step = serial_->step_box()->value();
  c.remove_leading_zeros = serial_->zeros_box()->isChecked();
  c.alphabet_text = serial_->alphabet_text();
  c.selection = serial_->selection();
  return c;
}

void BarcodeDialog::done(int result) {
  // The controls are read before the OK check, so both the check and write_back see the same
  // snapshot.
  const BarcodeForm::Controls c = controls();
  if (result == QDialog::Accepted) {
    const BarcodeForm::Problem problem = form_->confirm(c);
    // A problem shows its warning and returns without calling QDialog::done, which keeps the
    // dialog open.
    if (problem != BarcodeForm::Problem::kNone) {
      warn(this, strings_.text(kWarningTitle), strings_.text(BarcodeForm::message_number(problem)));
      return;
    }
  }
  // This runs for OK and for cancel alike, so the object always receives the controls' contents.
  form_->write_back(c);
  QDialog::done(result);
}

}  // namespace lbl
