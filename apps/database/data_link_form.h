#pragma once
// linkprint's data-link dialog: builds the ODBC connection string from a
// driver of the unixODBC driver list, the database, the server, the user
// name and the password, shows the string as it will be stored, and tries
// it on request with the driver's reason when it fails.

#include <QDialog>
#include <string>

#include "apps/database/front_end.h"
#include "database/connection_string.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lbl::database {

class TDataLinkForm : public QDialog {
  Q_OBJECT
 public:
  // connection_string: the stored string, shown split into its parts.
  TDataLinkForm(const FrontEnd& front_end, const std::string& connection_string, QWidget* parent = nullptr);

  // The string the dialog's boxes make (Big5).
  std::string connection_string() const;
  // Opens a connection with the string and says whether that worked.
  bool test_connection();

  QComboBox* driver_box() const { return driver_; }
  QLineEdit* database_edit() const { return database_; }
  QLineEdit* server_edit() const { return server_; }
  QLineEdit* user_edit() const { return user_; }
  QLineEdit* password_edit() const { return password_; }
  QLineEdit* result_edit() const { return result_; }
  QPushButton* test_button() const { return test_; }
  QPushButton* ok_button() const { return ok_; }

  // How the test's outcome is shown (title, text); tests replace it.
  WarningSink show_result;

 private:
  void show_string();
  StringTable strings_;
  // The stored string read into its parts; attributes the boxes do not show
  // are written back as they were.
  ConnectionStringParts stored_;
  QComboBox* driver_;
  QLineEdit* database_;
  QLineEdit* server_;
  QLineEdit* user_;
  QLineEdit* password_;
  QLineEdit* result_;
  QPushButton* test_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace lbl::database
