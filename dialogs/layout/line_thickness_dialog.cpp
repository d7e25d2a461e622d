#include "dialogs/layout/line_thickness_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/common/hint_toggle.h"
#include "i18n/message_format.h"
#include "text/big5.h"

namespace lbl {

namespace {

constexpr QSize kGlyphSize(32, 20);

// A horizontal line of n pixels across the glyph, centred, in black; one
// pixel stands for one printer dot.
QPixmap line_glyph(int dots) {
  QPixmap glyph(kGlyphSize);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  // The line is centred vertically: 3 dots gives top (20 - 3) / 2 = 8, filling rows 8 to 10, 26
  // pixels wide from x 3.
  const int top = (kGlyphSize.height() - dots) / 2;
  painter.fillRect(QRect(3, top, kGlyphSize.width() - 6, dots), Qt::black);
  return glyph;
}

}  // namespace

LineThicknessDialog::LineThicknessDialog(int thickness, int language_offset, QWidget* parent)
    : QDialog(parent), form_(thickness) {
  setObjectName("TForm2");
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  build();
  set_texts();
  box_->setText(big5_to_qstring(form_.text()));
  show_pressed_button();
  box_->selectAll();
  box_->setFocus();
}

QToolButton* LineThicknessDialog::button(int n) const {
  // n counts from 1; a number outside 1 to kLineButtonCount gives nullptr.
  return n >= 1 && n <= kLineButtonCount ? buttons_[n - 1] : nullptr;
}

void LineThicknessDialog::build() {
  box_label_ = new QLabel(this);
  box_ = new QLineEdit(this);
  box_->setObjectName("Edit1");
  // Wide enough for five digits plus 12 pixels of frame.
  box_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  box_label_->setBuddy(box_);
  auto* box_row = new QHBoxLayout;
  box_row->addWidget(box_label_);
  box_row->addWidget(box_);
  box_row->addStretch(1);

  auto* button_row = new QHBoxLayout;
  button_row->setSpacing(2);
  for (int n = 1; n <= kLineButtonCount; ++n) {
    auto* tool = new QToolButton(this);
    tool->setObjectName(QStringLiteral("ToolButton%1").arg(n));
    tool->setCheckable(true);
    tool->setAutoRaise(false);
    tool->setFocusPolicy(Qt::TabFocus);
    tool->setIcon(QIcon(line_glyph(n)));
    tool->setIconSize(kGlyphSize);
    buttons_[n - 1] = tool;
    button_row->addWidget(tool);
    // Order matters: the form records the button before the box and the checked states are
    // refreshed from it, then the dialog accepts.
    connect(tool, &QToolButton::clicked, this, [this, n] {
      form_.press_button(n);
      box_->setText(big5_to_qstring(form_.text()));
      show_pressed_button();
      accept();
    });
  }

  hints_ = new HintToggle(this);
  hints_->setObjectName("StaticText1");
  auto* hint_row = new QHBoxLayout;
  hint_row->addWidget(hints_);
  hint_row->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(box_row);
  layout->addLayout(button_row);
  layout->addLayout(hint_row);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // textEdited fires only on user edits, so the setText below does not re-enter this handler. The
  // cursor is clamped to the kept text's length.
  connect(box_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.set_text(qstring_to_big5(text));
    // Show what is kept: the box holds two characters.
    const QString kept = big5_to_qstring(form_.text());
    if (kept != text) {
      const int cursor = std::min(box_->cursorPosition(), static_cast<int>(kept.size()));
      box_->setText(kept);
      box_->setCursorPosition(cursor);
    }
    show_pressed_button();
  });
  // With no valid thickness, Enter warns and selects the box for retyping, and the dialog stays
  // open.
  connect(box_, &QLineEdit::returnPressed, this, [this] {
    if (complain_about_box()) {
      box_->setFocus();
      box_->selectAll();
      return;
    }
    accept();
  });
}

void LineThicknessDialog::set_texts() {
  setWindowTitle(strings_.text(kTextLineCaption));
  box_label_->setText(strings_.text(kTextLineDots));
  hints_->setText(strings_.text(kTextHints));
  for (int n = 1; n <= kLineButtonCount; ++n)
    hints_->set_hint(buttons_[n - 1], strings_.text(kHintFirstLineButton + n - 1));
  hints_->set_hint(hints_, strings_.text(kHintHints));
}

void LineThicknessDialog::show_pressed_button() {
  const std::optional<int> pressed = form_.pressed_button();
  // An empty optional equals no n, so every button is then unchecked.
  for (int n = 1; n <= kLineButtonCount; ++n) buttons_[n - 1]->setChecked(pressed == n);
}

bool LineThicknessDialog::complain_about_box() {
  const NumberCheck check = form_.check();
  if (check.ok()) return false;
  const QString text = big5_to_qstring(form_.text());
  // A non-number gets the fixed kNotAnIntegerMessage; any other problem gets the translated range
  // message with the text, minimum and maximum.
  const QString message =
      check.problem == NumberProblem::kNotANumber
          ? format_message(QString::fromLatin1(kNotAnIntegerMessage.data(), qsizetype(kNotAnIntegerMessage.size())),
                           {text})
          : format_message(strings_.text(kMsgOutOfRange), {text, static_cast<long long>(kLineThicknessMinimum),
                                                           static_cast<long long>(kLineThicknessMaximum)});
  warn(this, strings_.text(kWarningTitle), message);
  return true;
}

void LineThicknessDialog::done(int result) {
  // Closing by the close box or Escape with no thickness in the box: the
  // user learns why the thickness stays as it was.
  if (result != QDialog::Accepted) complain_about_box();
  QDialog::done(result);
}

int LineThicknessDialog::run() {
  // The exec result is ignored; the form alone decides what comes back.
  exec();
  return form_.result();
}

}  // namespace lbl
