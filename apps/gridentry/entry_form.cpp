/*
 * Builds the entry form's two-column table, with field names on the left and Big5-decoded initial
 * values on the right, and routes each value cell's editing through FieldEditorDelegate. Rows past
 * the label's fields are the quantity row and then the same-number row. Each action first clears
 * the current item so that an open editor commits, and then reads cells(). print_now turns the
 * cells into one record line for jobprint, store appends them to the shared holding grid, and
 * open_holding hides this form while the holding grid window runs modally.
 */
#include "apps/gridentry/entry_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "apps/gridentry/field_editor_delegate.h"
#include "apps/gridentry/holding_grid_window.h"
#include "apps/gridentry/jobprint_handoff.h"
#include "apps/gridentry/picture_area.h"
#include "entry/entry_record_line.h"
#include "entry/entry_string_ids.h"
#include "entry/option_files.h"
#include "text/big5.h"

namespace lbl::entry {

EntryForm::EntryForm(const EntryEnvironment& environment, const EntryLabel& label, HoldingGrid& grid, QWidget* parent)
    : QDialog(parent), environment_(environment), label_(label), grid_(grid) {
  setObjectName("TEntryForm");
  setWindowTitle(environment.text(kTextEntryCaption));
  // The row count comes from the initial cells, and any row past the fields is named quantity
  // first and same-number after that.
  const std::vector<std::string> initial = initial_cells(label, environment.program_directory);
  table_ = new QTableWidget(static_cast<int>(initial.size()), 2, this);
  table_->setObjectName("StringGrid1");
  table_->setHorizontalHeaderLabels({environment.text(kTextFieldColumn), environment.text(kTextValueColumn)});
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setColumnWidth(0, 150);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Editing starts as soon as a value cell becomes current or a key is typed, so the user can type
  // straight into a cell.
  table_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  for (int row = 0; row < table_->rowCount(); ++row) {
    QString name;
    const auto field_count = static_cast<int>(label.fields.size());
    if (row < field_count)
      name = big5_to_qstring(label.fields[static_cast<std::size_t>(row)].name);
    else
      name = environment.text(row == field_count ? kTextQuantity : kTextSameNumber);
    auto* name_item = new QTableWidgetItem(name);
    // Name cells are enabled only, so they can be neither selected nor edited.
    name_item->setFlags(Qt::ItemIsEnabled);
    table_->setItem(row, 0, name_item);
    table_->setItem(row, 1, new QTableWidgetItem(big5_to_qstring(initial[static_cast<std::size_t>(row)])));
  }
  delegate_ = new FieldEditorDelegate(
      environment,
      [this](const QModelIndex& index) -> const InputField* {
        // Rows past the fields map to no field, so the delegate gives them a plain edit box.
        return index.row() < static_cast<int>(label_.fields.size())
                   ? &label_.fields[static_cast<std::size_t>(index.row())]
                   : nullptr;
      },
      this);
  table_->setItemDelegateForColumn(1, delegate_);
  connect(delegate_, &FieldEditorDelegate::picture_chosen, this, &EntryForm::show_field_picture);

  picture_ = new PictureArea(environment, this);

  print_ = new QPushButton(environment.text(kTextPrintNow), this);
  print_->setObjectName("BitBtn1");
  store_ = new QPushButton(environment.text(kTextStore), this);
  store_->setObjectName("BitBtn2");
  holding_ = new QPushButton(environment.text(kTextOpenHolding), this);
  holding_->setObjectName("BitBtn3");
  close_ = new QPushButton(environment.text(kTextEndEntry), this);
  close_->setObjectName("BitBtn4");
  // No button can become the dialog's default, so Enter inside the table does not press one.
  for (QPushButton* b : {print_, store_, holding_, close_}) b->setAutoDefault(false);

  auto* top = new QHBoxLayout;
  top->addWidget(table_, 3);
  top->addWidget(picture_, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(print_);
  buttons->addWidget(store_);
  buttons->addWidget(holding_);
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  // Height is 120 plus 30 per row, held between 360 and 700: 5 rows give 270, which is raised to
  // 360, and 20 rows give 720, which is cut to 700.
  resize(720, std::clamp(120 + 30 * table_->rowCount(), 360, 700));

  connect(print_, &QPushButton::clicked, this, &EntryForm::print_now);
  connect(store_, &QPushButton::clicked, this, &EntryForm::store);
  connect(holding_, &QPushButton::clicked, this, &EntryForm::open_holding);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

std::vector<std::string> EntryForm::cells() const {
  std::vector<std::string> values;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const QTableWidgetItem* item = table_->item(row, 1);
    // Each value is encoded back to Big5 and passed through cell_text, and a missing item counts
    // as empty text.
    values.push_back(cell_text(qstring_to_big5(item ? item->text() : QString())));
  }
  return values;
}

void EntryForm::set_value(int row, const QString& text) {
  if (QTableWidgetItem* item = table_->item(row, 1)) item->setText(text);
}

void EntryForm::show_field_picture(const InputField& field, const QString& text) {
  QString file = text;
  // For index-with-picture fields the chosen text is looked up in the option file's index, and the
  // value found names the picture. For other fields the text itself names it.
  if (field.mode == InputMode::kIndexWithPicture) {
    const OptionLines options = read_option_file(environment_.program_directory / field.option_file);
    file = big5_to_qstring(index_value(options.lines, qstring_to_big5(text)));
  }
  picture_->show_picture(file);
}

void EntryForm::print_now() {
  // An editor still open holds the latest text.
  table_->setCurrentItem(nullptr);
  // Option lines are read again on each print, so the option files are read as they stand at that
  // moment.
  const auto options = read_all_option_lines(label_.fields, environment_.program_directory);
  hand_off_to_jobprint(environment_, label_.path,
                       {entry_record_line(label_.fields, options, cells(), label_.delimiter)}, this);
}

void EntryForm::store() {
  table_->setCurrentItem(nullptr);
  // The values are appended as they are, and the form keeps them for the next record.
  grid_.append(cells());
}

void EntryForm::open_holding() {
  table_->setCurrentItem(nullptr);
  HoldingGridWindow window(environment_, label_, grid_, this);
  // The form hides while the holding window is open and comes back when it closes, and both
  // windows work on the same grid.
  hide();
  environment_.show_modal(window);
  show();
}

}  // namespace lbl::entry
