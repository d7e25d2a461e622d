/*
 * Tests the database helpers against real drivers: reading alias files, opening connections by
 * alias or by ODBC connection string, and listing tables, fields and rows. fill builds one fixed
 * schema, and expect_filled checks what every driver must return for it, so the SQLite, ODBC and
 * PostgreSQL tests share both. The SQLite fixture writes the database file into a temporary
 * directory through its own named connection, and removes that connection before the test opens
 * another. The PostgreSQL test starts a private server and skips when the server binaries are not
 * installed. The ODBC test skips when unixODBC has no SQLite3 driver registered.
 */
#include "database/database_connection.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <fstream>

#include "tests/database/private_postgres.h"

namespace lbl::database {
namespace {

// A table name a careless program would splice into broken SQL.
const std::string kOddTable = "odd \"name\"; drop table products";

// products(code, name, price) with three rows, and the odd table with one.
void fill(const QSqlDatabase& database) {
  // The query runs on the connection passed in, so fill works for SQLite and PostgreSQL alike.
  QSqlQuery query(database);
  // A failed ASSERT returns from fill alone, not from the test; the caller then goes on to
  // expect_filled, which reports the missing tables.
  ASSERT_TRUE(query.exec("create table products (code varchar(20), name varchar(40), price integer)"));
  // Rows go in as B2, A1, C3, not sorted by code; expect_filled expects them back in exactly this
  // order. The name of A1 holds a semicolon.
  ASSERT_TRUE(query.exec("insert into products values ('B2', 'Bolt', 12)"));
  ASSERT_TRUE(query.exec("insert into products values ('A1', 'Nut;M4', 3)"));
  ASSERT_TRUE(query.exec("insert into products values ('C3', 'Washer', 1)"));
  // quoted_table quotes the name for this connection's driver, so the create and insert statements
  // take the whole name, quotes and semicolon included, as a single identifier.
  const QString odd = quoted_table(database, kOddTable);
  ASSERT_TRUE(query.exec("create table " + odd + " (label varchar(10))"));
  ASSERT_TRUE(query.exec("insert into " + odd + " values ('x')"));
}

// What every driver must give for the filled database.
void expect_filled(const QSqlDatabase& database) {
  const std::vector<std::string> tables = table_names(database);
  EXPECT_NE(std::find(tables.begin(), tables.end(), "products"), tables.end());
  EXPECT_NE(std::find(tables.begin(), tables.end(), kOddTable), tables.end());
  // table_names must come back sorted, and both names must be in the list.
  EXPECT_TRUE(std::is_sorted(tables.begin(), tables.end()));
  // The field names come back in column order, not sorted.
  EXPECT_EQ(field_names(database, "products"), (std::vector<std::string>{"code", "name", "price"}));
  // An unknown table gives an empty list, not a failure.
  EXPECT_TRUE(field_names(database, "missing").empty());

  // Values come back as strings in the order the fields are asked for; the integer price 12 reads
  // as "12".
  auto rows = read_rows(database, "products", {"code", "price"});
  ASSERT_TRUE(rows.ok()) << rows.failure().detail();
  EXPECT_EQ(*rows, (std::vector<std::vector<std::string>>{{"B2", "12"}, {"A1", "3"}, {"C3", "1"}}));

  // The odd name is an identifier, never SQL: the products stay.
  auto odd = read_rows(database, kOddTable, {"label"});
  ASSERT_TRUE(odd.ok()) << odd.failure().detail();
  EXPECT_EQ(*odd, (std::vector<std::vector<std::string>>{{"x"}}));
  // Products still has its three rows after the odd table was read, so the name was never run as
  // SQL.
  EXPECT_EQ(read_rows(database, "products", {"code"})->size(), 3u);

  EXPECT_FALSE(read_rows(database, "missing", {"code"}).ok());
  // A table name with a statement after it matches no table and fails.
  EXPECT_FALSE(read_rows(database, "products; drop table products", {"code"}).ok());
  EXPECT_FALSE(read_rows(database, "products", {"nosuchfield"}).ok());
}

// Builds shop.db in a fresh temporary directory for each test.
class SqliteAlias : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory_.isValid());
    {
      // The connection gets its own name, "fill", so the tests can open connections of their own.
      // The inner block ends the handle before removeDatabase, because Qt warns if a connection is
      // removed while a handle to it still exists.
      QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "fill");
      database.setDatabaseName(directory_.filePath("shop.db"));
      ASSERT_TRUE(database.open());
      fill(database);
      database.close();
    }
    QSqlDatabase::removeDatabase("fill");
  }
  // Converts the temporary directory's path to std::filesystem::path so tests can join names to it
  // with /.
  std::filesystem::path dir() const { return directory_.path().toStdString(); }
  QTemporaryDir directory_;
};

TEST_F(SqliteAlias, AliasFileGroupsSortedAndPathsFromTheSuiteDirectory) {
  // The stream is a temporary, so the file is flushed and closed before read_aliases reads it. The
  // groups are written as zeta, alpha, mid.
  std::ofstream(dir() / "dbalias.ini") << "[zeta]\ndriver=QSQLITE\ndatabase=shop.db\n"
                                          "[alpha]\ndriver=QPSQL\ndatabase=stock\nhost=db.example\nport=5433\n"
                                          "options=connect_timeout=5\n"
                                          "[mid]\ndriver=QSQLITE\ndatabase=/abs/x.db\nport=99999\n";
  // The second argument is the directory that relative database paths are resolved against.
  const auto aliases = read_aliases(dir() / "dbalias.ini", dir());
  // The groups come back sorted by name: alpha, mid, zeta.
  ASSERT_EQ(aliases.size(), 3u);
  EXPECT_EQ(aliases[0], (DatabaseAlias{"alpha", "QPSQL", "stock", "db.example", 5433, "connect_timeout=5"}));
  // An absolute database path is kept as written. The out-of-range port 99999 comes back as -1,
  // the same value used for an alias that gives no port.
  EXPECT_EQ(aliases[1], (DatabaseAlias{"mid", "QSQLITE", "/abs/x.db", "", -1, ""}));
  // The relative "shop.db" becomes a path inside the directory given to read_aliases.
  EXPECT_EQ(aliases[2].database, (dir() / "shop.db").string());
  // find_alias returns a pointer into the vector it was given, or nullptr when no alias has that
  // name.
  EXPECT_EQ(find_alias(aliases, "mid"), &aliases[1]);
  EXPECT_EQ(find_alias(aliases, "none"), nullptr);
  // A missing alias file gives an empty list, not a failure.
  EXPECT_TRUE(read_aliases(dir() / "missing.ini", dir()).empty());
}

TEST_F(SqliteAlias, TablesFieldsAndRows) {
  // The alias fields are name, driver, database, host, port and options; the last two arguments
  // are user and password.
  auto connection = open_alias({"shop", "QSQLITE", (dir() / "shop.db").string(), "", -1, ""}, "", "");
  ASSERT_TRUE(connection.ok()) << connection.failure().detail();
  expect_filled(connection->database());
}

TEST_F(SqliteAlias, MissingFileIsAnErrorAndNotCreated) {
  const auto missing = dir() / "none.db";
  // Opening a missing SQLite file fails, and the file is not created on the way.
  EXPECT_FALSE(open_alias({"none", "QSQLITE", missing.string(), "", -1, ""}, "", "").ok());
  EXPECT_FALSE(std::filesystem::exists(missing));
  // An unknown Qt driver name fails to open.
  EXPECT_FALSE(open_alias({"bad", "QNOSUCH", "x", "", -1, ""}, "", "").ok());
}

TEST_F(SqliteAlias, ThroughOdbc) {
  QProcess odbcinst;
  // odbcinst -q -d lists the registered driver sections, such as "[SQLite3]". The test waits up to
  // ten seconds for the listing.
  odbcinst.start("odbcinst", {"-q", "-d"});
  if (!odbcinst.waitForFinished(10'000) || !odbcinst.readAllStandardOutput().contains("[SQLite3]"))
    GTEST_SKIP() << "the SQLite ODBC driver \"SQLite3\" is not registered with unixODBC";
  auto connection = open_connection_string("DRIVER={SQLite3};Database=" + (dir() / "shop.db").string());
  ASSERT_TRUE(connection.ok()) << connection.failure().detail();
  expect_filled(connection->database());
  // A connection string naming an unregistered ODBC driver fails.
  EXPECT_FALSE(open_connection_string("DRIVER={NoSuchDriver};Database=x").ok());
}

TEST(PostgresAlias, TablesFieldsAndRows) {
  // Skips when no initdb and pg_ctl pair is found.
  if (test::PrivatePostgres::binary_directory().empty()) GTEST_SKIP() << "PostgreSQL (initdb, pg_ctl) is not installed";
  test::PrivatePostgres server;
  // problem() names the step that failed, such as initdb or pg_ctl, together with its error
  // output.
  ASSERT_TRUE(server.running()) << server.problem();
  // The host is the socket directory. libpq takes a host that begins with a slash as a Unix-socket
  // directory, which is the only way in, since the server listens on no TCP address.
  const DatabaseAlias alias{"shared", "QPSQL", "postgres", server.socket_directory(), server.port(), ""};
  {
    auto connection = open_alias(alias, server.user(), "");
    ASSERT_TRUE(connection.ok()) << connection.failure().detail();
    // Creates the tables in the cluster's "postgres" database through the same connection that is
    // checked next.
    fill(connection->database());
    expect_filled(connection->database());
  }
  // A database name that does not exist in the cluster fails to open.
  EXPECT_FALSE(
      open_alias({"shared", "QPSQL", "nosuchdb", server.socket_directory(), server.port(), ""}, server.user(), "")
          .ok());
}

}  // namespace
}  // namespace lbl::database
