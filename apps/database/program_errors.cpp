/*
 * Shows each reported error as a critical box with one OK button, titled with the application's
 * name, and turns an exception escaping the delivery of an event into such a report and a false
 * result.
 */
#include "apps/database/program_errors.h"

#include <QMessageBox>
#include <exception>

namespace lbl::database {

namespace {

void show_error_box(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace

void ProgramErrors::report(QWidget* parent, const QString& text) const {
  // Once installed, a blank or whitespace-only text shows nothing; before that even an empty text
  // opens a box.
  if (installed_ && text.trimmed().isEmpty()) return;
  const QString title = QCoreApplication::applicationName();
  // A replaced show gets the same parent, title and text instead of the box.
  if (show)
    show(parent, title, text);
  else
    show_error_box(parent, title, text);
}

FrontEndApplication::FrontEndApplication(int& argc, char** argv, SharedProgramErrors errors)
    : QApplication(argc, argv), errors_(std::move(errors)) {}

bool deliver_reporting_errors(const ProgramErrors& errors, QWidget* parent, const std::function<bool()>& deliver) {
  try {
    return deliver();
  } catch (const std::exception& error) {
    errors.report(parent, QString::fromLocal8Bit(error.what()));
  } catch (...) {
    // Nothing says why: the default box shows it bare, the installed
    // handler passes over it.
    errors.report(parent, QString());
  }
  // Reached only after a caught exception: the event counts as not handled.
  return false;
}

bool FrontEndApplication::notify(QObject* receiver, QEvent* event) {
  // The active window, possibly none, becomes the error box's parent.
  return deliver_reporting_errors(*errors_, activeWindow(), [&] { return QApplication::notify(receiver, event); });
}

}  // namespace lbl::database
