/*
 * Dialog that edits a label's database settings for two front ends. The alias kind has alias, user
 * and password fields and lists its tables at once. The connection-string kind shows the string
 * read-only and has a button that opens TDataLinkForm, plus a Table Connect button. Both kinds
 * share the table box, the field list on the left and the print-column list on the right. Bind,
 * unbind and unbind-all change `label_.settings` directly, then rebuild the column list and the
 * button states. Opening a table other than `last_table_` drops every binding, and
 * `store_and_write` copies the edits back and writes the job file.
 */
#include "apps/database/data_form.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "apps/database/data_link_form.h"
#include "apps/database/front_end_strings.h"
#include "text/big5.h"

namespace lbl::database {

TDataForm::TDataForm(const FrontEnd& front_end, FrontEndLabel& label, QWidget* parent)
    : QDialog(parent), front_end_(front_end), label_(label) {
  setObjectName("TDataForm");
  // From the first opening of the settings on, aliasprint's own handler
  // shows the errors that no operation handles.
  if (front_end.kind == JobKind::kAlias) front_end.errors->install();
  setWindowTitle(front_end.text(114) + QFile::decodeName(label.job_path.filename().c_str()));
  auto* source = new QFormLayout;
  QPushButton* set_connect = nullptr;
  if (front_end.kind == JobKind::kAlias) {
    alias_ = new QComboBox(this);
    alias_->setObjectName("cbAlias");
    user_ = new QLineEdit(big5_to_qstring(label.settings.user), this);
    user_->setObjectName("NameEdit");
    password_ = new QLineEdit(big5_to_qstring(label.settings.password), this);
    password_->setObjectName("PassEdit");
    mask_password(password_);
    source->addRow(front_end.text(kTextAlias), alias_);
    source->addRow(front_end.text(kTextUser), user_);
    source->addRow(front_end.text(kTextPassword), password_);
  } else {
    // The string is edited in the data-link dialog; here it is only shown,
    // without its password.
    connection_ = new QLineEdit(front_end.source_name(label.settings), this);
    connection_->setObjectName("ConnectionEdit");
    connection_->setReadOnly(true);
    connection_->setMinimumWidth(360);
    set_connect = new QPushButton(QStringLiteral("&Set Ado Connect"), this);
    set_connect->setObjectName("SetAdoConnect");
    table_connect_ = new QPushButton(QStringLiteral("Table &Connect"), this);
    table_connect_->setObjectName("TableConnect");
    // Stays disabled until `list_tables` finds at least one table.
    table_connect_->setEnabled(false);
    source->addRow(set_connect, connection_);
    connect(set_connect, &QPushButton::clicked, this, &TDataForm::edit_connection);
    connect(table_connect_, &QPushButton::clicked, this, &TDataForm::open_table);
  }
  table_ = new QComboBox(this);
  table_->setObjectName("cbTable");
  // `table_connect_` exists only for the connection-string kind, so its presence selects the table
  // row's layout.
  if (table_connect_) {
    auto* table_row = new QHBoxLayout;
    table_row->addWidget(table_, 1);
    table_row->addWidget(table_connect_);
    source->addRow(front_end.text(kTextTable), table_row);
  } else {
    source->addRow(front_end.text(kTextTable), table_);
  }

  fields_ = new QListWidget(this);
  fields_->setObjectName("ListBox1");
  columns_ = new QListWidget(this);
  columns_->setObjectName("ListBox2");
  bind_ = new QPushButton(QStringLiteral("==>"), this);
  bind_->setObjectName("toBtn");
  bind_->setToolTip(front_end.text(135));
  unbind_ = new QPushButton(QStringLiteral("<=="), this);
  unbind_->setObjectName("delBtn");
  unbind_->setToolTip(front_end.text(136));
  unbind_all_ = new QPushButton(QStringLiteral("<<="), this);
  unbind_all_->setObjectName("EraseBtn");
  unbind_all_->setToolTip(front_end.text(137));
  close_ = new QPushButton(front_end.text(134), this);
  close_->setObjectName("BitBtn2");
  close_->setDefault(true);

  auto* middle_buttons = new QVBoxLayout;
  middle_buttons->addStretch();
  for (QPushButton* button : {bind_, unbind_, unbind_all_}) middle_buttons->addWidget(button);
  middle_buttons->addStretch();
  // The table's fields on the left, the label's print columns on the right.
  auto* lists = new QGridLayout;
  auto* fields_title = new QLabel(front_end.text(kTextDataSource), this);
  fields_title->setBuddy(fields_);
  auto* columns_title = new QLabel(front_end.text(kTextPrintData), this);
  columns_title->setBuddy(columns_);
  lists->addWidget(fields_title, 0, 0);
  lists->addWidget(columns_title, 0, 2);
  lists->addWidget(fields_, 1, 0);
  lists->addLayout(middle_buttons, 1, 1);
  lists->addWidget(columns_, 1, 2);
  lists->setColumnStretch(0, 1);
  lists->setColumnStretch(2, 1);
  lists->setRowStretch(1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(source);
  layout->addLayout(lists, 1);
  layout->addLayout(bottom);
  resize(620, 440);

  // Tab order as the controls stand: the source, the table, the fields, the
  // bind buttons, the print columns and the close button.
  QList<QWidget*> order;
  if (alias_) order << alias_ << user_ << password_ << table_;
  if (connection_) order << set_connect << connection_ << table_ << table_connect_;
  order << fields_ << bind_ << unbind_ << unbind_all_ << columns_ << close_;
  // Links each control to the next in the list, giving a single chain from the first control to
  // the close button.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  connect(bind_, &QPushButton::clicked, this, &TDataForm::bind);
  connect(unbind_, &QPushButton::clicked, this, &TDataForm::unbind);
  connect(unbind_all_, &QPushButton::clicked, this, &TDataForm::unbind_all_columns);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  connect(fields_, &QListWidget::currentRowChanged, this, &TDataForm::update_buttons);
  connect(columns_, &QListWidget::currentRowChanged, this, &TDataForm::update_buttons);

  // Columns are listed first, since they come from the label alone and need no connection.
  list_columns();
  // Seeded with the stored table, so opening that same table again keeps the stored bindings.
  last_table_ = label.settings.table;
  if (alias_) {
    for (const DatabaseAlias& alias : read_aliases(front_end.alias_file(), front_end.program_directory))
      alias_->addItem(QString::fromStdString(alias.name));
    const int stored = alias_->findText(big5_to_qstring(label.settings.alias));
    // A stored alias that is no longer in the alias file leaves the box on its first entry.
    if (stored >= 0) alias_->setCurrentIndex(stored);
    // Tables are listed before the signals are connected, so filling the boxes here cannot trigger
    // `open_table`; it is called once, explicitly, below.
    list_tables();
    // Another alias means another database, so its tables are relisted and the chosen one is
    // opened.
    connect(alias_, &QComboBox::currentIndexChanged, this, [this] {
      list_tables();
      open_table();
    });
    connect(table_, &QComboBox::currentIndexChanged, this, &TDataForm::open_table);
    open_table();
  } else if (!label.settings.connection_string.empty()) {
    connect_source();
  }
  update_buttons();
}

void TDataForm::list_columns() {
  const int current = columns_->currentRow();
  columns_->clear();
  for (const JobColumn& column : label_.settings.columns)
    columns_->addItem(big5_to_qstring(column.bound ? column.database_field : column.label_field));
  // The selection survives the rebuild only while that row still exists.
  if (current >= 0 && current < columns_->count()) columns_->setCurrentRow(current);
}

void TDataForm::list_tables() {
  // Blocked so that clearing and refilling the box does not call `open_table` for every change of
  // index.
  const QSignalBlocker blocker(table_);
  table_->clear();
  // The alias kind rereads the alias file each time; an alias not found there becomes a failure.
  Result<Connection> opened = front_end_.kind == JobKind::kAlias ? [&]() -> Result<Connection> {
    const auto aliases = read_aliases(front_end_.alias_file(), front_end_.program_directory);
    const DatabaseAlias* alias = find_alias(aliases, alias_->currentText().toStdString());
    if (!alias) return Failure{0, {}, "no alias"};
    return open_alias(*alias, qstring_to_big5(user_->text()), qstring_to_big5(password_->text()));
  }()
      : open_connection_string(label_.settings.connection_string);
  if (!opened) {
    // After a failed opening the old connection is dropped, so `open_table` lists no fields.
    connection_source_ = Connection();
    if (table_connect_) table_connect_->setEnabled(false);
    // aliasprint passes over the error (the lists stay empty); linkprint
    // shows it and the dialog stays open.
    if (front_end_.kind == JobKind::kConnectionString) front_end_.report_error(this, opened.failure());
    return;
  }
  connection_source_ = std::move(*opened);
  for (const std::string& table : table_names(connection_source_.database())) table_->addItem(big5_to_qstring(table));
  const int stored = table_->findText(big5_to_qstring(label_.settings.table));
  if (stored >= 0) table_->setCurrentIndex(stored);
  // Table Connect is usable only when the source has at least one table.
  if (table_connect_) table_connect_->setEnabled(table_->count() > 0);
}

void TDataForm::edit_connection() {
  TDataLinkForm link(front_end_, label_.settings.connection_string, this);
  // A cancelled data-link dialog leaves the stored string and the connection unchanged.
  if (!show_link(link)) return;
  label_.settings.connection_string = link.connection_string();
  connection_->setText(front_end_.source_name(label_.settings));
  connect_source();
}

void TDataForm::connect_source() {
  // An empty string is never connected.
  if (label_.settings.connection_string.empty()) return;
  list_tables();
  fields_->clear();
  // Fields are listed only when the connection opened; otherwise the field list stays cleared.
  if (connection_source_.valid()) open_table();
}

void TDataForm::open_table() {
  fields_->clear();
  const std::string table = qstring_to_big5(table_->currentText());
  // Another table than the one the bindings were made for: they no longer apply.
  if (table != last_table_ && !last_table_.empty()) {
    unbind_all(label_.settings);
    list_columns();
  }
  last_table_ = table;
  // The table is stored even when no connection is open.
  label_.settings.table = table;
  if (connection_source_.valid())
    for (const std::string& field : field_names(connection_source_.database(), table))
      fields_->addItem(big5_to_qstring(field));
  update_buttons();
}

void TDataForm::bind() {
  const int field = fields_->currentRow();
  const int column = columns_->currentRow();
  // Binding needs both a field and a print column to be selected.
  if (field < 0 || column < 0) return;
  bind_column(label_.settings, static_cast<std::size_t>(column), qstring_to_big5(fields_->item(field)->text()));
  list_columns();
  update_buttons();
}

void TDataForm::unbind() {
  const int column = columns_->currentRow();
  if (column < 0) return;
  unbind_column(label_.settings, static_cast<std::size_t>(column));
  list_columns();
  update_buttons();
}

void TDataForm::unbind_all_columns() {
  unbind_all(label_.settings);
  list_columns();
  update_buttons();
}

void TDataForm::update_buttons() {
  const int column = columns_->currentRow();
  bind_->setEnabled(fields_->currentRow() >= 0 && column >= 0);
  // Unbind is enabled only for a selected row that is within the settings' columns and is bound.
  unbind_->setEnabled(column >= 0 && static_cast<std::size_t>(column) < label_.settings.columns.size() &&
                      label_.settings.columns[static_cast<std::size_t>(column)].bound);
  unbind_all_->setEnabled(label_.settings.any_bound());
}

void TDataForm::store_and_write() {
  JobSettings& settings = label_.settings;
  // Only the alias kind copies its edit boxes back; the other kind has already stored its string
  // and table as they changed.
  if (alias_) {
    settings.alias = qstring_to_big5(alias_->currentText());
    settings.user = qstring_to_big5(user_->text());
    settings.password = qstring_to_big5(password_->text());
    settings.table = qstring_to_big5(table_->currentText());
  }
  // linkprint keeps the connection string from the data-link dialog and the
  // table from its last opening.
  fit_job_settings(settings);
  // linkprint with no bound column writes no job file.
  if (front_end_.kind == JobKind::kConnectionString && !settings.any_bound()) return;
  write_job_file(label_.job_path, settings, label_.summary.field_count(), front_end_.kind);
}

}  // namespace lbl::database
