/*
 * Thin wrappers over QMessageBox for the dialogs' four kinds of message.
 */
#include "dialogs/common/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace lbl {

void warn_with_beep(QWidget* parent, const QString& title, const QString& text) {
  QApplication::beep();
  QMessageBox::warning(parent, title, text);
}

void plain_message(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
  box.exec();
}

bool ask_ok_cancel(QWidget* parent, const QString& title, const QString& text) {
  // OK is the default, so Enter confirms. Any answer other than OK gives false.
  return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
         QMessageBox::Ok;
}

bool ask_before_losing_data(QWidget* parent, const QString& title, const QString& text) {
  // Here Cancel is the default, so pressing Enter does not confirm the step.
  return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) ==
         QMessageBox::Ok;
}

}  // namespace lbl
