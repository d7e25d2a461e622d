/*
 * Lists the field names and sorts the holding grid in place by the chosen field's index. Start is
 * enabled only while a row is current. Start, or a double click on a field, shows the progress
 * bar, sorts, and then accepts the dialog. Cancel rejects the dialog without touching the grid.
 */
#include "apps/gridentry/sort_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "entry/entry_string_ids.h"

namespace lbl::entry {

SortWindow::SortWindow(const EntryEnvironment& environment, HoldingGrid& grid, const QStringList& field_names,
                       QWidget* parent)
    : QDialog(parent), grid_(grid) {
  setObjectName("TSortForm");
  setWindowTitle(environment.text(kTextSortCaption));
  auto* label = new QLabel(environment.text(kTextSortField), this);
  fields_ = new QListWidget(this);
  fields_->setObjectName("ListBox1");
  fields_->addItems(field_names);
  label->setBuddy(fields_);
  start_ = new QPushButton(environment.text(kTextStartSort), this);
  start_->setObjectName("BitBtn1");
  start_->setDefault(true);
  // Start stays disabled until a field is chosen; a current row of -1, as when the list is
  // emptied, disables it again.
  start_->setEnabled(false);
  cancel_ = new QPushButton(environment.text(kTextCancelWindow), this);
  cancel_->setObjectName("BitBtn2");
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  busy_ = new QLabel(environment.text(kTextSorting), this);
  progress_->hide();
  busy_->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(start_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(fields_);
  layout->addWidget(busy_);
  layout->addWidget(progress_);
  layout->addLayout(buttons);

  connect(fields_, &QListWidget::currentRowChanged, this, [this](int row) { start_->setEnabled(row >= 0); });
  connect(fields_, &QListWidget::itemDoubleClicked, this, &SortWindow::start);
  connect(start_, &QPushButton::clicked, this, &SortWindow::start);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void SortWindow::start() {
  // start is public and can be called without a current field; in that case nothing is sorted and
  // the dialog stays open.
  if (fields_->currentRow() < 0) return;
  busy_->show();
  progress_->show();
  grid_.sort(fields_->currentRow(), [this](int done, int total) {
    // The range is kept non-empty: with 0 records it is 0..1 with value 0, rather than 0..0, which
    // Qt shows as a busy indicator.
    progress_->setRange(0, std::max(total, 1));
    progress_->setValue(done);
    // Lets the bar repaint during a long sort, and also lets other pending events run while
    // sorting.
    QCoreApplication::processEvents();
  });
  // The dialog is accepted only after the sort has returned.
  accept();
}

}  // namespace lbl::entry
