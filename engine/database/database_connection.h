#pragma once
// Opening a database for the front ends and reading a table: named Qt SQL
// connections over an alias (aliasprint) or an ODBC connection string
// (linkprint). Names and values are Big5 byte strings on this side, as in
// the job files and record lines; they become Unicode only towards Qt SQL.
//
// No user text is ever spliced into SQL: a table name is checked against
// the database's own table list and quoted as an identifier by the driver.

#include <QSqlDatabase>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "database/database_aliases.h"

namespace lbl::database {

// A named connection that is removed again when it goes out of scope.
class Connection {
 public:
  Connection() = default;
  explicit Connection(QString name) : name_(std::move(name)) {}
  Connection(Connection&& other) noexcept : name_(std::exchange(other.name_, {})) {}
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // Adds a connection of the driver under a name not used before in this run.
  static Connection add(const QString& driver, const QString& base_name);

  bool valid() const { return !name_.isEmpty(); }
  QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }

 private:
  void close();
  QString name_;
};

// Opens the alias with user name and password (Big5). The failure's reason is
// the driver's text.
Result<Connection> open_alias(const DatabaseAlias& alias, const std::string& user, const std::string& password);

// Opens an ODBC connection string ("DRIVER={SQLite3};Database=…").
Result<Connection> open_connection_string(const std::string& connection_string);

// The user tables, sorted (no system tables).
std::vector<std::string> table_names(const QSqlDatabase& database);
// The fields of a table in their order; none when the table is not there.
std::vector<std::string> field_names(const QSqlDatabase& database, const std::string& table);

// The table's rows, each with the values of the given fields as text, in the
// order the database gives them. Fails when the table or a field is not there.
Result<std::vector<std::vector<std::string>>> read_rows(const QSqlDatabase& database, const std::string& table,
                                                        const std::vector<std::string>& fields);

// The table's name as an SQL identifier, quoted by the driver.
QString quoted_table(const QSqlDatabase& database, const std::string& table);

}  // namespace lbl::database
