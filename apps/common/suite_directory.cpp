/*
 * Finds the running program's directory through the application object, and can make it the
 * current directory.
 */
#include "apps/common/suite_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace lbl {

std::filesystem::path program_directory() {
  // Converted with the file-name encoding so the path matches the local filesystem.
  return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

std::filesystem::path enter_program_directory() {
  std::filesystem::path directory = program_directory();
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  return directory;
}

}  // namespace lbl
