/*
 * Searches the holding grid for one field and one text. refresh enables the start button only when
 * a field is chosen and some text is typed. start shows a busy label and bar, asks the grid for a
 * match, and then either accepts the dialog with the row kept for found_row or warns that nothing
 * matched and stays open.
 */
#include "apps/gridentry/find_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "entry/entry_string_ids.h"
#include "text/big5.h"

namespace lbl::entry {

FindWindow::FindWindow(const EntryEnvironment& environment, const HoldingGrid& grid, const QStringList& field_names,
                       QWidget* parent)
    : QDialog(parent), environment_(environment), grid_(grid) {
  setObjectName("TFindForm");
  setWindowTitle(environment.text(kTextFindCaption));
  field_ = new QComboBox(this);
  field_->setObjectName("ComboBox1");
  field_->addItems(field_names);
  // No field is chosen at first, so start stays disabled until one is picked.
  field_->setCurrentIndex(-1);
  field_->setMinimumContentsLength(16);
  text_ = new QLineEdit(this);
  text_->setObjectName("Edit1");
  start_ = new QPushButton(environment.text(kTextStartFind), this);
  start_->setObjectName("BitBtn1");
  start_->setDefault(true);
  cancel_ = new QPushButton(environment.text(kTextCancelWindow), this);
  cancel_->setObjectName("BitBtn2");
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  busy_ = new QLabel(environment.text(kTextFinding), this);
  progress_->hide();
  busy_->hide();

  auto* form = new QFormLayout;
  form->addRow(environment.text(kTextFindField), field_);
  form->addRow(environment.text(kTextFindText), text_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(start_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(busy_);
  layout->addWidget(progress_);
  layout->addLayout(buttons);

  connect(field_, &QComboBox::currentIndexChanged, this, &FindWindow::refresh);
  connect(text_, &QLineEdit::textChanged, this, &FindWindow::refresh);
  connect(start_, &QPushButton::clicked, this, &FindWindow::start);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumWidth(340);
  refresh();
}

void FindWindow::refresh() { start_->setEnabled(field_->currentIndex() >= 0 && !text_->text().isEmpty()); }

void FindWindow::start() {
  // start is public and is also reached through the default button, so it checks the button state
  // before searching.
  if (!start_->isEnabled()) return;
  busy_->show();
  progress_->show();
  // A range of 0 to 0 shows a busy bar with no percentage, and processEvents paints the label and
  // bar before the search holds the event loop.
  progress_->setRange(0, 0);
  QCoreApplication::processEvents();
  // The combo's index serves as the field index, and the text is passed in Big5.
  found_ = grid_.find(field_->currentIndex(), qstring_to_big5(text_->text()));
  busy_->hide();
  progress_->hide();
  if (found_) {
    accept();
    return;
  }
  // On a miss found_ stays as it was, and the window stays open for another try.
  environment_.warning(this, kMsgNoMatch);
}

}  // namespace lbl::entry
