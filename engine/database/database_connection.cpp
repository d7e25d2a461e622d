/*
 * Opens Qt SQL connections for an alias or an ODBC connection string and reads table names, field
 * names and rows through them, converting between Big5 and QString at that boundary. Each open
 * registers a uniquely named connection through Connection::add, sets its parameters and opens it;
 * a Connection that is not returned removes its registration when destroyed. Table reads first
 * confirm the name against the database's own table list.
 */
#include "database/database_connection.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <optional>

#include "text/big5.h"

namespace lbl::database {

namespace {

// Driver failures carry code 0, no subject, and the driver's message converted to Big5.
Failure driver_failure(const QSqlError& error) { return Failure{0, {}, qstring_to_big5(error.text())}; }

// Takes the connection by value: on failure it is dropped here, which closes and removes the named
// connection.
Result<Connection> open_connection(Connection connection, const QString& user, const QString& password) {
  QSqlDatabase database = connection.database();
  if (!database.isValid()) return Failure{0, {}, "database driver not available"};
  if (!database.open(user, password)) return driver_failure(database.lastError());
  return connection;
}

}  // namespace

Connection Connection::add(const QString& driver, const QString& base_name) {
  static int counter = 0;
  // The counter is shared by all base names, so names such as "aliasprint1" and "linkprint2" do
  // not repeat within a run.
  const QString name = base_name + QString::number(++counter);
  QSqlDatabase::addDatabase(driver, name);
  return Connection(name);
}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    // The connection held so far is closed and removed before the other's name is taken over.
    close();
    name_ = std::exchange(other.name_, {});
  }
  return *this;
}

Connection::~Connection() { close(); }

void Connection::close() {
  if (name_.isEmpty()) return;
  {
    QSqlDatabase database = QSqlDatabase::database(name_, false);
    if (database.isOpen()) database.close();
  }
  QSqlDatabase::removeDatabase(name_);
  name_.clear();
}

Result<Connection> open_alias(const DatabaseAlias& alias, const std::string& user, const std::string& password) {
  const QString driver = QString::fromStdString(alias.driver);
  if (!QSqlDatabase::isDriverAvailable(driver))
    return Failure{0, alias.name, "database driver \"" + alias.driver + "\" not available"};
  if (driver == QLatin1String("QSQLITE") && !alias.database.empty() && alias.database != ":memory:" &&
      !std::filesystem::exists(alias.database))
    // SQLite would create an empty file: an alias to a missing file is an error.
    return Failure{0, alias.name, "no database file " + alias.database};
  Connection connection = Connection::add(driver, QStringLiteral("aliasprint"));
  QSqlDatabase database = connection.database();
  database.setDatabaseName(QString::fromStdString(alias.database));
  if (!alias.host.empty()) database.setHostName(QString::fromStdString(alias.host));
  // Host, port and options are set only when given, leaving the driver's defaults otherwise.
  if (alias.port > 0) database.setPort(alias.port);
  if (!alias.options.empty()) database.setConnectOptions(QString::fromStdString(alias.options));
  return open_connection(std::move(connection), big5_to_qstring(user), big5_to_qstring(password));
}

Result<Connection> open_connection_string(const std::string& connection_string) {
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
    return Failure{0, {}, "database driver \"QODBC\" not available"};
  Connection connection = Connection::add(QStringLiteral("QODBC"), QStringLiteral("linkprint"));
  // For QODBC the whole connection string is the database name; user and password are passed
  // empty, so any UID and PWD come from the string itself.
  connection.database().setDatabaseName(big5_to_qstring(connection_string));
  return open_connection(std::move(connection), {}, {});
}

std::vector<std::string> table_names(const QSqlDatabase& database) {
  QStringList tables = database.tables(QSql::Tables);
  // Sorted as QStrings, before the conversion to Big5.
  tables.sort();
  std::vector<std::string> names;
  for (const QString& table : tables) names.push_back(qstring_to_big5(table));
  return names;
}

namespace {

// The table's name as the database spells it, when it has such a table.
std::optional<QString> known_table(const QSqlDatabase& database, const std::string& table) {
  const QString wanted = big5_to_qstring(table);
  // The match is exact and case-sensitive, so "Items" does not find a table "items".
  for (const QString& name : database.tables(QSql::Tables))
    if (name == wanted) return name;
  return std::nullopt;
}

}  // namespace

std::vector<std::string> field_names(const QSqlDatabase& database, const std::string& table) {
  std::vector<std::string> names;
  const std::optional<QString> name = known_table(database, table);
  if (!name) return names;
  const QSqlRecord record = database.record(*name);
  for (int i = 0; i < record.count(); ++i) names.push_back(qstring_to_big5(record.fieldName(i)));
  return names;
}

QString quoted_table(const QSqlDatabase& database, const std::string& table) {
  return database.driver()->escapeIdentifier(big5_to_qstring(table), QSqlDriver::TableName);
}

Result<std::vector<std::vector<std::string>>> read_rows(const QSqlDatabase& database, const std::string& table,
                                                        const std::vector<std::string>& fields) {
  // Only a name found in the database's own table list reaches the SQL text, and then quoted by
  // the driver.
  if (!known_table(database, table)) return Failure{0, table, "no table " + table};
  QSqlQuery query(database);
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("select * from ") + quoted_table(database, table)))
    return driver_failure(query.lastError());
  const QSqlRecord record = query.record();
  std::vector<int> columns;
  // All requested fields are turned into column indexes before any row is read, so a missing field
  // fails without partial rows.
  for (const std::string& field : fields) {
    const int column = record.indexOf(big5_to_qstring(field));
    if (column < 0) return Failure{0, field, "no field " + field + " in table " + table};
    columns.push_back(column);
  }
  std::vector<std::vector<std::string>> rows;
  while (query.next()) {
    std::vector<std::string> row;
    row.reserve(columns.size());
    for (int column : columns) row.push_back(qstring_to_big5(query.value(column).toString()));
    rows.push_back(std::move(row));
  }
  // next() also returns false on an error, so the last error tells a broken read from the end of
  // the table.
  if (query.lastError().isValid()) return driver_failure(query.lastError());
  return rows;
}

}  // namespace lbl::database
