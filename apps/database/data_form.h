#pragma once
// Database settings of a label: where the records come from (an alias with
// user name and password, or a connection string), the table, and which
// database field each print column is bound to. Edits the label's job
// settings in place; store_and_write keeps them in the job file.

#include <QDialog>
#include <functional>

#include "apps/database/data_link_form.h"
#include "apps/database/front_end.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lbl::database {

class TDataForm : public QDialog {
  Q_OBJECT
 public:
  TDataForm(const FrontEnd& front_end, FrontEndLabel& label, QWidget* parent = nullptr);

  // Opens the chosen table and lists its fields (errors leave the list empty).
  void open_table();
  // linkprint: the data-link dialog with the stored connection string; an
  // edited string is kept and connected.
  void edit_connection();
  // linkprint: connects with the connection string and lists its tables.
  void connect_source();
  void bind();
  void unbind();
  void unbind_all_columns();
  // What the dialog leaves: the source and table stored, the job file
  // written (linkprint: only with a bound column).
  void store_and_write();

  QComboBox* alias_box() const { return alias_; }
  QComboBox* table_box() const { return table_; }
  QLineEdit* connection_edit() const { return connection_; }
  QListWidget* database_fields() const { return fields_; }
  QListWidget* print_columns() const { return columns_; }
  QPushButton* bind_button() const { return bind_; }
  QPushButton* unbind_button() const { return unbind_; }
  QPushButton* unbind_all_button() const { return unbind_all_; }
  QPushButton* table_connect_button() const { return table_connect_; }

  // Shows the data-link dialog: true when it was confirmed. Tests replace it.
  std::function<bool(TDataLinkForm& link)> show_link = [](TDataLinkForm& link) {
    return link.exec() == QDialog::Accepted;
  };

 private:
  void list_columns();
  void update_buttons();
  void list_tables();
  const FrontEnd& front_end_;
  FrontEndLabel& label_;
  Connection connection_source_;
  std::string last_table_;
  QComboBox* alias_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* connection_ = nullptr;
  QPushButton* table_connect_ = nullptr;
  QComboBox* table_;
  QListWidget* fields_;
  QListWidget* columns_;
  QPushButton* bind_;
  QPushButton* unbind_;
  QPushButton* unbind_all_;
  QPushButton* close_;
};

}  // namespace lbl::database
