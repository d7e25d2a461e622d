/*
 * Builds the arrange dialog: two group boxes, each with kArrangeItemCount radio buttons whose
 * clicks pass their ids straight to the ArrangeForm. The dialog is then placed at the requested
 * point, kept on screen. run shows it modally and lets the form decide the result from whether OK
 * closed it.
 */
#include "dialogs/layout/arrange_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace lbl {

namespace {
// Button ids equal their positions 0 to kArrangeItemCount - 1, which set_texts relies on through
// button(i). Names come from the group's object name, so it must be set first, e.g.
// "RadioGroup1Item0".
QButtonGroup* make_choices(QGroupBox* group, QDialog* dialog) {
  auto* buttons = new QButtonGroup(dialog);
  auto* column = new QVBoxLayout(group);
  for (int i = 0; i < kArrangeItemCount; ++i) {
    auto* button = new QRadioButton(group);
    button->setObjectName(QStringLiteral("%1Item%2").arg(group->objectName()).arg(i));
    buttons->addButton(button, i);
    column->addWidget(button);
  }
  return buttons;
}
}  // namespace

ArrangeDialog::ArrangeDialog(int left, int top, int language_offset, QWidget* parent) : QDialog(parent) {
  setObjectName("TForm17");
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  build();
  set_texts();
  // Placing comes last so the size reflects the translated texts.
  place_at(left, top);
}

void ArrangeDialog::build() {
  alignment_group_ = new QGroupBox(this);
  alignment_group_->setObjectName("RadioGroup1");
  spacing_group_ = new QGroupBox(this);
  spacing_group_->setObjectName("RadioGroup2");
  alignments_ = make_choices(alignment_group_, this);
  spacings_ = make_choices(spacing_group_, this);
  ok_ = new QPushButton(this);
  ok_->setObjectName("BitBtn1");
  ok_->setDefault(true);

  auto* groups = new QHBoxLayout;
  groups->addWidget(alignment_group_);
  groups->addWidget(spacing_group_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addLayout(buttons);
  // SetFixedSize keeps the dialog at its layout's size, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(alignments_, &QButtonGroup::idClicked, this, [this](int id) { form_.set_alignment(id); });
  connect(spacings_, &QButtonGroup::idClicked, this, [this](int id) { form_.set_spacing(id); });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void ArrangeDialog::set_texts() {
  setWindowTitle(strings_.text(kTextArrangeCaption));
  alignment_group_->setTitle(strings_.text(kTextArrangeAlignment));
  spacing_group_->setTitle(strings_.text(kTextArrangeSpacing));
  for (int i = 0; i < kArrangeItemCount; ++i) {
    alignments_->button(i)->setText(strings_.text(kTextFirstArrangeAlignment + i));
    spacings_->button(i)->setText(strings_.text(kTextFirstArrangeSpacing + i));
  }
  ok_->setText(strings_.text(kTextOk));
}

void ArrangeDialog::place_at(int left, int top) {
  // adjustSize gives the dialog its final size before the room it needs is measured.
  adjustSize();
  QScreen* screen = QGuiApplication::screenAt(QPoint(left, top));
  if (!screen) screen = QGuiApplication::primaryScreen();
  QPoint corner(left, top);
  if (screen) {
    const QRect area = screen->availableGeometry();
    // The frame adds a title bar and borders to the dialog's own size.
    const QSize size = frameGeometry().size().expandedTo(sizeHint() + QSize(16, 40));
    // The corner is pulled back just enough to fit: with area x 0 to 1919, width 300 and left
    // 1800, x becomes 1620. std::max keeps the upper bound no lower than the area's edge when the
    // dialog is wider than the screen.
    corner.setX(std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    corner.setY(std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
  }
  move(corner);
}

// The form gets true only for OK.
ArrangeChoice ArrangeDialog::run() { return form_.result(exec() == QDialog::Accepted); }

}  // namespace lbl
