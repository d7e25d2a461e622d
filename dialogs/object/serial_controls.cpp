/*
 * Shows and edits a SerialSetup: a check box that switches serial numbers on, a zero-suppression
 * box, an editable alphabet list and a step spin box, with the last three hidden while serial
 * numbers are off. set_data_edit must come before show_setup, because fill selects the stored
 * serial window in that data line edit. The group follows the data box's selection as a byte
 * window in the Big5 text and keeps it across focus loss through an event filter, so selection()
 * still reports it when the dialog closes. Only the on/off box and the alphabet write to the setup
 * and emit changed; the owning dialog reads the zeros box and the step itself.
 */
#include "dialogs/object/serial_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "dialogs/common/hint_toggle.h"
#include "dialogs/object/object_preview.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

namespace {
// The alphabet box takes up to 60 characters; the object keeps 40 bytes.
constexpr int kAlphabetEditCharacters = 60;
}  // namespace

// step_spin names the spin box and step_edit its inner line edit, so each dialog can give them its
// own names.
SerialControls::SerialControls(const char* step_edit, const char* step_spin, QWidget* parent) : QGroupBox(parent) {
  setObjectName("SerialGroup");
  use_ = new QCheckBox(this);
  use_->setObjectName("CheckBox1");
  zeros_ = new QCheckBox(this);
  zeros_->setObjectName("CheckBox2");
  alphabet_label_ = new QLabel(this);
  alphabet_ = new QComboBox(this);
  alphabet_->setObjectName("ComboBox5");
  alphabet_->setEditable(true);
  alphabet_->setInsertPolicy(QComboBox::NoInsert);
  // The limit counts characters in the box; the stored alphabet is the Big5 text produced by
  // alphabet_text.
  alphabet_->lineEdit()->setMaxLength(kAlphabetEditCharacters);
  alphabet_->setMinimumContentsLength(14);
  alphabet_label_->setBuddy(alphabet_);
  step_label_ = new QLabel(this);
  step_ = new QSpinBox(this);
  step_->setObjectName(step_spin);
  step_->findChild<QLineEdit*>()->setObjectName(step_edit);
  step_label_->setBuddy(step_);

  auto* layout = new QGridLayout(this);
  layout->addWidget(use_, 0, 0, 1, 2);
  layout->addWidget(zeros_, 0, 2, 1, 2);
  layout->addWidget(alphabet_label_, 1, 0);
  layout->addWidget(alphabet_, 1, 1);
  layout->addWidget(step_label_, 1, 2);
  layout->addWidget(step_, 1, 3);
  layout->setColumnStretch(1, 1);

  // clicked, unlike toggled, is not sent by fill's setChecked, so refilling never re-enters here.
  // fill runs before changed so the other controls are already shown or hidden.
  connect(use_, &QCheckBox::clicked, this, [this](bool on) {
    if (!setup_) return;
    setup_->set_on(on);
    fill();
    emit changed();
  });
  // fill's clear and addItem send currentTextChanged; without the filling_ guard a half-built list
  // would be stored as the alphabet.
  connect(alphabet_, &QComboBox::currentTextChanged, this, [this] {
    if (!setup_ || filling_) return;
    setup_->store_alphabet(alphabet_text());
    emit changed();
  });
}

void SerialControls::set_data_edit(QLineEdit* data_edit) {
  data_ = data_edit;
  // The filter watches the data box's focus; both signals feed keep_selection, so a bare caret
  // position is kept as well as a selection.
  data_->installEventFilter(this);
  connect(data_, &QLineEdit::selectionChanged, this, &SerialControls::keep_selection);
  connect(data_, &QLineEdit::cursorPositionChanged, this, &SerialControls::keep_selection);
}

void SerialControls::set_texts(const StringTable& strings, HintToggle& hints) {
  setTitle(strings.text(kTextSerialGroup));
  use_->setText(strings.text(kTextUseSerial));
  zeros_->setText(strings.text(kTextRemoveZeros));
  alphabet_label_->setText(strings.text(kTextSerialMethod));
  step_label_->setText(strings.text(kTextSerialStep));
  hints.set_hint(use_, strings.text(kHintUseSerial));
  hints.set_hint(zeros_, strings.text(kHintRemoveZeros));
  hints.set_hint(alphabet_, strings.text(kHintSerialMethod));
  hints.set_hint(step_, strings.text(kHintSerialStep));
}

void SerialControls::show_setup(SerialSetup& setup) {
  setup_ = &setup;
  // The range is set before fill sets the value, so the step is not clamped to a range left over
  // from an earlier setup.
  step_->setRange(setup.step_minimum(), setup.step_maximum());
  fill();
}

void SerialControls::fill() {
  filling_ = true;
  const LabelObject& o = setup_->object();
  use_->setEnabled(setup_->available());
  use_->setChecked(setup_->on());
  const bool on = setup_->on();
  for (QWidget* w : std::initializer_list<QWidget*>{zeros_, alphabet_label_, alphabet_, step_label_, step_})
    w->setVisible(on);
  if (on) {
    zeros_->setChecked(o.zero_suppression != 0);
    step_->setValue(setup_->bounded_step(o.serial_step));
    alphabet_->clear();
    for (const std::string& item : setup_->alphabets().items) alphabet_->addItem(big5_to_qstring(item));
    alphabet_->setCurrentIndex(setup_->alphabets().selected);
  }
  filling_ = false;
  if (data_) {
    kept_ = setup_->stored_window();
    // qt_selection turns the stored byte window into a character start and length in the current
    // text; a zero length places the caret instead of selecting.
    const auto [start, length] = qt_selection(data_->text(), kept_);
    if (length > 0)
      data_->setSelection(start, length);
    else
      data_->setCursorPosition(start);
    // Setting the selection above calls keep_selection, which rebuilds kept_ from the widget;
    // assigning again makes the stored window the one kept.
    kept_ = setup_->stored_window();
  }
}

std::string SerialControls::alphabet_text() const { return qstring_to_big5(alphabet_->currentText()); }

void SerialControls::keep_selection() {
  // After focus out the line edit clears its selection and sends these signals; focus_gone_ makes
  // them ignored so the window stays as it was.
  if (!data_ || focus_gone_) return;
  if (data_->hasSelectedText())
    kept_ = big5_selection(data_->text(), data_->selectionStart(), static_cast<int>(data_->selectedText().size()));
  else
    kept_ = big5_selection(data_->text(), data_->cursorPosition(), 0);
}

SerialWindow SerialControls::selection() const { return kept_; }

bool SerialControls::eventFilter(QObject* watched, QEvent* event) {
  // A line edit drops its selection when it loses the focus: what it held
  // stays the window until the box has the focus again.
  if (watched == data_ && event->type() == QEvent::FocusOut) {
    // The selection is captured before focus_gone_ is set, so the last one is kept before the line
    // edit drops it.
    keep_selection();
    focus_gone_ = true;
  }
  if (watched == data_ && event->type() == QEvent::FocusIn) focus_gone_ = false;
  // The event is never consumed here; the data box still handles its own focus events.
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace lbl
