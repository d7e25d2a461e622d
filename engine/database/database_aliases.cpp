/*
 * Loads database aliases from an INI file, one group per alias, into DatabaseAlias values sorted
 * by name, and finds one by its exact name.
 */
#include "database/database_aliases.h"

#include <QFile>
#include <QSettings>
#include <algorithm>

namespace lbl::database {

std::vector<DatabaseAlias> read_aliases(const std::filesystem::path& alias_file,
                                        const std::filesystem::path& suite_directory) {
  std::vector<DatabaseAlias> aliases;
  const QString file_name = QFile::decodeName(alias_file.c_str());
  if (!QFile::exists(file_name)) return aliases;
  QSettings settings(file_name, QSettings::IniFormat);
  for (const QString& group : settings.childGroups()) {
    settings.beginGroup(group);
    DatabaseAlias alias;
    alias.name = group.toStdString();
    alias.driver = settings.value("driver").toString().trimmed().toStdString();
    alias.database = settings.value("database").toString().toStdString();
    alias.host = settings.value("host").toString().toStdString();
    bool number = false;
    const int port = settings.value("port").toString().toInt(&number);
    // A port that is not a number or lies outside 1-65535 becomes -1, so the driver's default is
    // used.
    alias.port = number && port > 0 && port <= 65535 ? port : -1;
    alias.options = settings.value("options").toString().toStdString();
    settings.endGroup();
    // Only a relative SQLite file is joined to the suite directory and normalized; ":memory:" and
    // an empty database stay as written.
    if (alias.driver == "QSQLITE" && !alias.database.empty() && alias.database != ":memory:" &&
        std::filesystem::path(alias.database).is_relative())
      alias.database = (suite_directory / alias.database).lexically_normal().string();
    aliases.push_back(std::move(alias));
  }
  // Sorted after reading, so the order of the groups in the file does not matter.
  std::sort(aliases.begin(), aliases.end(),
            [](const DatabaseAlias& a, const DatabaseAlias& b) { return a.name < b.name; });
  return aliases;
}

const DatabaseAlias* find_alias(const std::vector<DatabaseAlias>& aliases, std::string_view name) {
  for (const DatabaseAlias& alias : aliases)
    if (alias.name == name) return &alias;
  return nullptr;
}

}  // namespace lbl::database
