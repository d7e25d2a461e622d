#pragma once
// Errors that no operation of aliasprint or linkprint handles itself: a
// failed refresh of the records, a connection or table that linkprint's
// settings cannot open, an exception thrown while an event is handled. They
// never end the program: the user sees the reason in an error box with an OK
// button and carries on.
//
// Until aliasprint's database settings install the program's own handler,
// the default box shows every error, titled with the program's name; the
// installed handler passes over errors without text. linkprint never
// installs it.

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

#include "dialogs/common/message_boxes.h"

namespace lbl::database {

class ProgramErrors {
 public:
  void install() { installed_ = true; }
  bool installed() const { return installed_; }
  void report(QWidget* parent, const QString& text) const;

  // How the error box is shown; tests replace it.
  WarningSink show;

 private:
  bool installed_ = false;
};

using SharedProgramErrors = std::shared_ptr<ProgramErrors>;

// Runs deliver (the delivery of one event); an exception it throws is
// reported with its text and gives false.
bool deliver_reporting_errors(const ProgramErrors& errors, QWidget* parent, const std::function<bool()>& deliver);

// The application object of the front ends: an exception escaping an event
// handler is reported through the program's errors instead of ending the run.
class FrontEndApplication : public QApplication {
 public:
  FrontEndApplication(int& argc, char** argv, SharedProgramErrors errors);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  SharedProgramErrors errors_;
};

}  // namespace lbl::database
