/*
 * Builds the search window: a three-column grid with one row per field (its header, its value and
 * its mode), a value box, a group of five mode buttons whose ids are the SearchMode values, and
 * start and cancel buttons. rows_ holds the search itself and show_row copies one of its rows into
 * the grid. Selecting a grid row loads it into the box and the buttons through select_row;
 * set_value and set_mode write edits back into the current row. Without on_start, the start button
 * accepts the window.
 */
#include "apps/database/search_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "text/big5.h"

namespace lbl::database {

namespace {
// show_row and the mode buttons both take their texts from kModeText plus the mode's value, so the
// modes must keep the values 0 to 4 in that order.
constexpr int kModeText = 177;  // 177 to 181: the modes in SearchMode order
}

TSearchForm::TSearchForm(const FrontEnd& front_end, const QStringList& field_headers, bool with_transfer,
                         QWidget* parent)
    : QDialog(parent), front_end_(front_end) {
  setObjectName("TSearchForm");
  setWindowTitle(front_end.text(174));
  // The grid gets one row per field header and rows_ the same count below, each row's field index
  // being its row number.
  grid_ = new QTableWidget(static_cast<int>(field_headers.size()), 3, this);
  grid_->setObjectName("StringGrid1");
  grid_->setHorizontalHeaderLabels({front_end.text(184), front_end.text(185), front_end.text(186)});
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->horizontalHeader()->setStretchLastSection(true);
  for (int row = 0; row < field_headers.size(); ++row) {
    // Every row starts with an empty value and the first mode.
    rows_.push_back({static_cast<std::size_t>(row), {}, SearchMode::kNotUsed});
    grid_->setItem(row, 0, new QTableWidgetItem(field_headers[row]));
    grid_->setItem(row, 1, new QTableWidgetItem);
    grid_->setItem(row, 2, new QTableWidgetItem);
    show_row(row);
  }
  grid_->resizeColumnToContents(0);
  value_ = new QLineEdit(this);
  value_->setObjectName("Edit1");
  auto* value_title = new QLabel(front_end.text(175), this);
  value_title->setBuddy(value_);
  auto* mode_box = new QGroupBox(front_end.text(176), this);
  mode_box->setObjectName("RadioGroup1");
  modes_ = new QButtonGroup(this);
  auto* mode_layout = new QHBoxLayout(mode_box);
  for (int mode = 0; mode < 5; ++mode) {
    auto* button = new QRadioButton(front_end.text(kModeText + mode), mode_box);
    modes_->addButton(button, mode);
    mode_layout->addWidget(button);
  }
  // Button 0 starts checked, matching the rows' starting mode.
  modes_->button(0)->setChecked(true);
  start_ = new QPushButton(front_end.text(182), this);
  start_->setObjectName("BitBtn1");
  start_->setDefault(true);
  cancel_ = new QPushButton(front_end.text(183), this);
  cancel_->setObjectName("BitBtn2");

  auto* value_row = new QHBoxLayout;
  value_row->addWidget(value_title);
  value_row->addWidget(value_, 1);
  auto* buttons = new QHBoxLayout;
  if (with_transfer) {
    transfer_ = new QCheckBox(front_end.text(187), this);
    transfer_->setObjectName("CheckBox1");
    buttons->addWidget(transfer_);
  }
  buttons->addStretch();
  buttons->addWidget(start_);
  buttons->addWidget(cancel_);
  // "直接轉入" stands left of the buttons: it comes before them in the tab order.
  if (transfer_) {
    setTabOrder(modes_->button(4), transfer_);
    setTabOrder(transfer_, start_);
    setTabOrder(start_, cancel_);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(value_row);
  layout->addWidget(mode_box);
  layout->addLayout(buttons);
  resize(560, 420);

  // Only the new row is used; a row of -1 is ignored by select_row.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) { select_row(row); });
  // textEdited fires only on the user's edits, so the setText in select_row does not write the row
  // back.
  connect(value_, &QLineEdit::textEdited, this, &TSearchForm::set_value);
  connect(modes_, &QButtonGroup::idClicked, this, [this](int id) { set_mode(static_cast<SearchMode>(id)); });
  connect(start_, &QPushButton::clicked, this, [this] {
    if (on_start)
      on_start();
    else
      accept();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // Selecting the first value cell fires currentCellChanged, which loads row 0 into the box and
  // the buttons.
  if (!rows_.empty()) grid_->setCurrentCell(0, 1);
}

bool TSearchForm::transfer_directly() const { return transfer_ && transfer_->isChecked(); }

// Counted in Big5 bytes, not characters: a value of two Chinese characters gives 4.
std::size_t TSearchForm::compare_length() const { return qstring_to_big5(value_->text()).size(); }

void TSearchForm::select_row(int row) {
  // A negative or past-the-end row is ignored and current_ stays.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  current_ = row;
  // The check avoids setting the cell again when the call came from the grid's own change.
  if (grid_->currentRow() != row) grid_->setCurrentCell(row, 1);
  value_->setText(big5_to_qstring(rows_[static_cast<std::size_t>(row)].value));
  modes_->button(static_cast<int>(rows_[static_cast<std::size_t>(row)].mode))->setChecked(true);
}

void TSearchForm::set_value(const QString& value) {
  // With no rows there is no current row to write.
  if (rows_.empty()) return;
  // A call from code rather than the box puts the text into the box as well.
  if (value_->text() != value) value_->setText(value);
  rows_[static_cast<std::size_t>(current_)].value = qstring_to_big5(value);
  show_row(current_);
}

void TSearchForm::set_mode(SearchMode mode) {
  if (rows_.empty()) return;
  // A call from code also moves the checked button to the new mode.
  modes_->button(static_cast<int>(mode))->setChecked(true);
  rows_[static_cast<std::size_t>(current_)].mode = mode;
  show_row(current_);
}

void TSearchForm::show_row(int row) {
  const SearchRow& search = rows_[static_cast<std::size_t>(row)];
  grid_->item(row, 1)->setText(big5_to_qstring(search.value));
  grid_->item(row, 2)->setText(front_end_.text(kModeText + static_cast<int>(search.mode)));
}

}  // namespace lbl::database
