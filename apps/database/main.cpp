// aliasprint and linkprint: print labels with the records of a database
// table. One source, two builds: aliasprint reads its data through the
// aliases of dbalias.ini, linkprint through an ODBC connection string.
//   aliasprint            the main window
//   aliasprint LABEL      prints every record of the label's job at once

#include <QFileInfo>

#include "apps/common/suite_directory.h"
#include "apps/database/front_end.h"
#include "apps/database/program_errors.h"
#include "apps/database/run_form.h"
#include "dialogs/common/program_environment.h"

#ifndef FRONT_END_CONNECTION_STRING
#define FRONT_END_CONNECTION_STRING 0
#endif

int main(int argc, char** argv) {
  const char* program = FRONT_END_CONNECTION_STRING ? "linkprint" : "aliasprint";
  if (!lbl::require_display(program)) return lbl::kNoDisplayExitStatus;
  lbl::database::FrontEnd front_end;
  lbl::database::FrontEndApplication app(argc, argv, front_end.errors);
  // The whole argument text is the label's name, found from where the
  // program was started.
  QStringList words;
  for (int i = 1; i < argc; ++i) words << QString::fromLocal8Bit(argv[i]);
  const QString named = words.join(u' ');
  const QString label = named.isEmpty() ? QString() : QFileInfo(named).absoluteFilePath();

  front_end.kind =
      FRONT_END_CONNECTION_STRING ? lbl::database::JobKind::kConnectionString : lbl::database::JobKind::kAlias;
  lbl::enter_program_directory();
  front_end.strings = lbl::StringTable::load(QStringLiteral("database"));
  // The start-up window ends the run when its stages are done; closing the
  // last message box or the main window does not.
  app.setQuitOnLastWindowClosed(false);
  lbl::database::TRunForm start_up(front_end, label);
  start_up.activate();
  return app.exec();
}
