/*
 * Checks how ODBC connection strings are built, read back and shown: values are braced only when
 * needed, attributes are parsed leniently, and passwords are masked for display. The last two
 * tests call unixODBC's odbcinst and are skipped unless the SQLite3 ODBC driver is registered
 * there.
 */
#include "database/connection_string.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>

#include "database/database_connection.h"

namespace lbl::database {
namespace {

// A value is braced when it holds ';', '{', '}', '=' or a leading or trailing space, and inside
// braces each '}' is doubled. So "a}b" becomes "{a}}b}", while an inner space as in "/data/my
// shop.db" and high bytes stay bare.
TEST(ConnectionString, ValuesAreBracedOnlyWhenTheyMustBe) {
  const struct {
    const char* value;
    const char* written;
  } cases[] = {
      {"", ""},
      {"sample.db", "sample.db"},
      {"/data/my shop.db", "/data/my shop.db"},
      {"a;b", "{a;b}"},
      {"a}b", "{a}}b}"},
      {"{x}", "{{x}}}"},
      {"k=v", "{k=v}"},
      {" lead", "{ lead}"},
      {"trail ", "{trail }"},
      {"}};", "{}}}};}"},
      {"\xA5\x78\xC6\x57", "\xA5\x78\xC6\x57"},  // Big5 passes unchanged
  };
  for (const auto& c : cases) EXPECT_EQ(odbc_value(c.value), c.written) << c.value;
}

// Only non-empty fields are written, in the order DRIVER, SERVER, DATABASE, UID, PWD, then the
// extra pairs in their given order, with no trailing ';'. The driver is always braced, even a
// plain "SQLite3".
TEST(ConnectionString, BuildsTheAttributesThatAreSet) {
  const struct {
    ConnectionStringParts parts;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{"SQLite3", "/data/sample.db", "", "", "", {}}, "DRIVER={SQLite3};DATABASE=/data/sample.db"},
      {{"PostgreSQL Unicode", "shop", "db.local", "ann", "p;w}d", {}},
       "DRIVER={PostgreSQL Unicode};SERVER=db.local;DATABASE=shop;UID=ann;PWD={p;w}}d}"},
      {{"", "x.db", "", "", "", {}}, "DATABASE=x.db"},
      {{"Odd}Driver", "", "", "", "", {}}, "DRIVER={Odd}}Driver}"},
      {{"SQLite3", "x.db", "", "", "", {{"Timeout", "5000"}, {"Opt", "a;b"}}},
       "DRIVER={SQLite3};DATABASE=x.db;Timeout=5000;Opt={a;b}"},
  };
  for (const auto& c : cases) EXPECT_EQ(build_connection_string(c.parts), c.text);
}

// Keys match in any case, spaces around keys and values are trimmed, and unknown keys such as Port
// go to the extras. For a repeated key the first value wins. Pieces with no key are dropped, an
// unclosed brace takes the rest of the text, and text after a closing brace is ignored.
TEST(ConnectionString, ReadsStoredStringsBack) {
  const struct {
    const char* text;
    ConnectionStringParts parts;
  } cases[] = {
      {"", {}},
      {"DRIVER={SQLite3};Database=/data/sample.db", {"SQLite3", "/data/sample.db", "", "", "", {}}},
      {"driver=SQLite3; database = x.db ;", {"SQLite3", "x.db", "", "", "", {}}},
      {"DRIVER={PostgreSQL};Server=h;Uid=ann;Pwd={p;w}}d};Port=5432",
       {"PostgreSQL", "", "h", "ann", "p;w}d", {{"Port", "5432"}}}},
      {"DATABASE=first;DATABASE=second", {"", "first", "", "", "", {}}},
      {"garbage;;=x;PWD={unterminated", {"", "", "", "", "unterminated", {}}},
      {"PWD={a}tail;UID=u", {"", "", "", "u", "a", {}}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_connection_string(c.text), c.parts) << c.text;
}

TEST(ConnectionString, BuildAndReadAgreeOnAwkwardValues) {
  // Each field needs bracing here: the path holds ';', '{' and '}', the user name has edge spaces
  // and the password holds only special characters.
  const ConnectionStringParts parts{"SQLite3", "/tmp/a;b}c{d.db", "", " u ", "=}};{", {{"Extra", "x;y"}}};
  EXPECT_EQ(parse_connection_string(build_connection_string(parts)), parts);
}

TEST(ConnectionString, ShownWithoutItsPassword) {
  // The masked form is rebuilt from the parsed parts, so key names come out upper case, as
  // "Database" does in the second case.
  EXPECT_EQ(connection_string_for_display("DRIVER={PostgreSQL};UID=ann;PWD={p;w}"),
            "DRIVER={PostgreSQL};UID=ann;PWD=****");
  EXPECT_EQ(connection_string_for_display("DRIVER={SQLite3};Database=a.db"), "DRIVER={SQLite3};DATABASE=a.db");
}

bool sqlite_odbc_registered() {
  QProcess odbcinst;
  odbcinst.start("odbcinst", {"-q", "-d"});
  // False both when odbcinst cannot run within 10 seconds and when its driver list lacks the
  // [SQLite3] section.
  return odbcinst.waitForFinished(10'000) && odbcinst.readAllStandardOutput().contains("[SQLite3]");
}

TEST(ConnectionString, DriverListComesFromTheDriverManager) {
  if (!sqlite_odbc_registered()) GTEST_SKIP() << "the SQLite ODBC driver \"SQLite3\" is not registered with unixODBC";
  const std::vector<std::string> drivers = installed_odbc_drivers();
  EXPECT_NE(std::find(drivers.begin(), drivers.end(), "SQLite3"), drivers.end());
}

// The SQLite ODBC driver reads its own attributes and takes braces
// literally, so the string built for it must leave plain paths unbraced.
TEST(ConnectionString, OpensASqliteDatabaseThroughTheBuiltString) {
  if (!sqlite_odbc_registered()) GTEST_SKIP() << "the SQLite ODBC driver \"SQLite3\" is not registered with unixODBC";
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  // The space in the file name checks that a plain path with a space stays unbraced for the
  // driver.
  const QString file = directory.filePath("my shop.db");
  {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "plain");
    database.setDatabaseName(file);
    ASSERT_TRUE(database.open());
    QSqlQuery query(database);
    ASSERT_TRUE(query.exec("create table items (code varchar(8))"));
    database.close();
  }
  // The database and query live in the inner block so no handle to the "plain" connection is left
  // when Qt removes it.
  QSqlDatabase::removeDatabase("plain");
  ConnectionStringParts parts;
  parts.driver = "SQLite3";
  parts.database = file.toStdString();
  // The same file is then opened through ODBC, and it must list exactly the one table created
  // above.
  auto connection = open_connection_string(build_connection_string(parts));
  ASSERT_TRUE(connection.ok()) << connection.failure().detail();
  EXPECT_EQ(table_names(connection->database()), (std::vector<std::string>{"items"}));
}

}  // namespace
}  // namespace lbl::database
