/*
 * Asks for one field and an order: the combo box lists the field headers in the order given, and
 * the two order buttons share a group, so exactly one is checked, ascending at first. Start
 * accepts and cancel rejects; the caller then reads column and descending.
 */
#include "apps/database/sort_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lbl::database {

TSortForm::TSortForm(const FrontEnd& front_end, const QStringList& field_headers, QWidget* parent) : QDialog(parent) {
  setObjectName("TSortForm");
  setWindowTitle(front_end.text(188));
  fields_ = new QComboBox(this);
  fields_->setObjectName("ComboBox1");
  fields_->addItems(field_headers);
  auto* field_title = new QLabel(front_end.text(189), this);
  field_title->setBuddy(fields_);
  auto* order = new QGroupBox(front_end.text(190), this);
  order->setObjectName("RadioGroup1");
  ascending_ = new QRadioButton(front_end.text(191), order);
  descending_ = new QRadioButton(front_end.text(192), order);
  ascending_->setChecked(true);
  auto* order_layout = new QVBoxLayout(order);
  order_layout->addWidget(ascending_);
  order_layout->addWidget(descending_);
  start_ = new QPushButton(front_end.text(193), this);
  start_->setObjectName("BitBtn1");
  start_->setDefault(true);
  // With no fields there is nothing to sort by, so start stays disabled.
  start_->setEnabled(fields_->count() > 0);
  cancel_ = new QPushButton(front_end.text(183), this);
  cancel_->setObjectName("BitBtn2");

  auto* field_row = new QHBoxLayout;
  field_row->addWidget(field_title);
  field_row->addWidget(fields_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(start_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(field_row);
  layout->addWidget(order);
  layout->addLayout(buttons);
  setMinimumWidth(360);

  connect(start_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// The index into field_headers as passed in, or -1 when the list is empty.
int TSortForm::column() const { return fields_->currentIndex(); }

// False means ascending, the starting choice.
bool TSortForm::descending() const { return descending_->isChecked(); }

}  // namespace lbl::database
