/*
 * Dialog that builds an ODBC connection string from a driver, database, server, user and password.
 * The given string is parsed into `stored_` and fills the fields. Every edit rebuilds the string
 * through `connection_string` and shows a display form of it in the read-only box. Test opens a
 * connection with the current fields and reports through `show_result`. OK and Cancel accept or
 * reject, and the caller reads `connection_string()` after an accept.
 */
#include "apps/database/data_link_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/database_connection.h"
#include "text/big5.h"

namespace lbl::database {

namespace {

// Texts of the dialog's own table (datalink.tsv).
constexpr int kTextCaption = 101;
constexpr int kTextDriver = 102;
constexpr int kTextDatabase = 103;
constexpr int kTextServer = 104;
constexpr int kTextUser = 105;
constexpr int kTextPassword = 106;
constexpr int kTextConnectionString = 107;
constexpr int kTextTest = 108;
constexpr int kMsgTestSucceeded = 109;
constexpr int kMsgTestFailed = 110;
constexpr int kTextOk = 111;
constexpr int kTextCancel = 112;

// The default `show_result`: a modal box that blocks until it is dismissed.
void show_test_result(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace

TDataLinkForm::TDataLinkForm(const FrontEnd& front_end, const std::string& connection_string, QWidget* parent)
    : QDialog(parent), show_result(show_test_result), strings_(StringTable::load(QStringLiteral("datalink"))) {
  setObjectName("TDataLinkForm");
  // Uses the front end's offset, so the dialog speaks the same language as its caller.
  strings_.set_offset(front_end.strings.offset());
  setWindowTitle(strings_.text(kTextCaption));
  stored_ = parse_connection_string(connection_string);

  driver_ = new QComboBox(this);
  driver_->setObjectName("DriverBox");
  // A driver that is not registered (yet) can still be typed in.
  driver_->setEditable(true);
  for (const std::string& driver : installed_odbc_drivers()) driver_->addItem(big5_to_qstring(driver));
  // Because the box is editable, a stored driver shows even when it is not among the installed
  // ones.
  driver_->setCurrentText(big5_to_qstring(stored_.driver));
  database_ = new QLineEdit(big5_to_qstring(stored_.database), this);
  database_->setObjectName("DatabaseEdit");
  server_ = new QLineEdit(big5_to_qstring(stored_.server), this);
  server_->setObjectName("ServerEdit");
  user_ = new QLineEdit(big5_to_qstring(stored_.user), this);
  user_->setObjectName("UserEdit");
  password_ = new QLineEdit(big5_to_qstring(stored_.password), this);
  password_->setObjectName("PasswordEdit");
  mask_password(password_);
  result_ = new QLineEdit(this);
  result_->setObjectName("ConnectionString");
  result_->setReadOnly(true);
  result_->setMinimumWidth(420);
  test_ = new QPushButton(strings_.text(kTextTest), this);
  test_->setObjectName("TestButton");
  // Only OK is the default button, so Return confirms rather than running a test.
  test_->setAutoDefault(false);
  ok_ = new QPushButton(strings_.text(kTextOk), this);
  ok_->setObjectName("OkButton");
  ok_->setDefault(true);
  cancel_ = new QPushButton(strings_.text(kTextCancel), this);
  cancel_->setObjectName("CancelButton");
  cancel_->setAutoDefault(false);

  auto* form = new QFormLayout;
  form->addRow(strings_.text(kTextDriver), driver_);
  form->addRow(strings_.text(kTextDatabase), database_);
  form->addRow(strings_.text(kTextServer), server_);
  form->addRow(strings_.text(kTextUser), user_);
  form->addRow(strings_.text(kTextPassword), password_);
  form->addRow(strings_.text(kTextConnectionString), result_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(test_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch();
  layout->addLayout(buttons);

  setTabOrder(driver_, database_);
  setTabOrder(database_, server_);
  setTabOrder(server_, user_);
  setTabOrder(user_, password_);
  setTabOrder(password_, result_);
  setTabOrder(result_, test_);
  setTabOrder(test_, ok_);
  setTabOrder(ok_, cancel_);

  // Every change to an edit box or the driver refreshes the shown string.
  for (QLineEdit* edit : {database_, server_, user_, password_})
    connect(edit, &QLineEdit::textChanged, this, &TDataLinkForm::show_string);
  connect(driver_, &QComboBox::currentTextChanged, this, &TDataLinkForm::show_string);
  connect(test_, &QPushButton::clicked, this, &TDataLinkForm::test_connection);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // Shows the string for the stored parts before any edit.
  show_string();
}

std::string TDataLinkForm::connection_string() const {
  // Starts from the parsed parts, so parts of the stored string that the dialog has no field for
  // are carried into the result.
  ConnectionStringParts parts = stored_;
  // Only the driver is trimmed; the other fields are taken exactly as typed.
  parts.driver = qstring_to_big5(driver_->currentText().trimmed());
  parts.database = qstring_to_big5(database_->text());
  parts.server = qstring_to_big5(server_->text());
  parts.user = qstring_to_big5(user_->text());
  parts.password = qstring_to_big5(password_->text());
  return build_connection_string(parts);
}

void TDataLinkForm::show_string() {
  // The password is not shown in clear beside its masked box.
  result_->setText(big5_to_qstring(connection_string_for_display(connection_string())));
}

bool TDataLinkForm::test_connection() {
  // Tests the fields as they stand now, not the stored string.
  const Result<Connection> opened = open_connection_string(connection_string());
  if (opened)
    show_result(this, windowTitle(), strings_.text(kMsgTestSucceeded));
  else
    show_result(this, windowTitle(), strings_.format(kMsgTestFailed, big5_to_qstring(opened.failure().detail())));
  // Reports success to the caller as well as showing it.
  return opened.ok();
}

}  // namespace lbl::database
