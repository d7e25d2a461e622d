/*
 * Wraps QProcess::startDetached with the ProgramLauncher signature.
 */
#include "apps/common/program_launcher.h"

#include <QProcess>

namespace lbl {

bool start_detached(const QString& program, const QStringList& arguments, const QString& working_directory) {
  return QProcess::startDetached(program, arguments, working_directory);
}

}  // namespace lbl
