// aliasprint's record window with a table of 100,000 rows: reading the
// bound fields from SQLite and moving every record into the print grid.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "database/database_connection.h"
#include "database/print_rows.h"

namespace {

using namespace lbl::database;

// The number of rows inserted into the benchmark table.
constexpr int kRows = 100'000;

JobSettings settings() {
  JobSettings job;
  job.columns = {{"name", "Name", "", true}, {"code", "Code", "", true}, {"PrnQty", "PrnQty", "1", false}};
  return job;
}

// A SQLite file of kRows rows in a temporary directory. The directory is removed with the Table.
struct Table {
  QTemporaryDir directory;
  std::string path;
  Table() {
    path = directory.filePath("rows.db").toStdString();
    {
      // The fill uses its own connection name. The inner block ends the database and query handles
      // before removeDatabase, since Qt warns about removing a connection still in use.
      QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "fill");
      database.setDatabaseName(QString::fromStdString(path));
      database.open();
      QSqlQuery query(database);
      query.exec("create table items (name varchar(40), code varchar(20))");
      // All inserts share one transaction, so SQLite commits once instead of once per row.
      database.transaction();
      query.prepare("insert into items values (?, ?)");
      for (int i = 0; i < kRows; ++i) {
        query.addBindValue(QStringLiteral("Item %1").arg(i));
        // Codes are zero-padded to six digits, so i=42 gives C-000042.
        query.addBindValue(QStringLiteral("C-%1").arg(i, 6, 10, QLatin1Char('0')));
        query.exec();
      }
      database.commit();
      database.close();
    }
    QSqlDatabase::removeDatabase("fill");
  }
};

// Built on first use and only once, outside any timed loop.
Table& table() {
  static Table instance;
  return instance;
}

void BM_ReadBoundFields(benchmark::State& state) {
  // The connection is opened before the loop, so only read_rows over the two fields is timed.
  auto connection = open_alias({"rows", "QSQLITE", table().path, "", -1, ""}, "", "");
  for (auto _ : state) benchmark::DoNotOptimize(read_rows(connection->database(), "items", {"name", "code"}));
}
BENCHMARK(BM_ReadBoundFields)->Unit(benchmark::kMillisecond);

void BM_MoveAllIntoPrintGrid(benchmark::State& state) {
  auto connection = open_alias({"rows", "QSQLITE", table().path, "", -1, ""}, "", "");
  // The records are read once. The loop times only building one PrintRow per record.
  const auto records = read_rows(connection->database(), "items", {"name", "code"});
  const JobSettings job = settings();
  for (auto _ : state) {
    std::vector<PrintRow> rows;
    // Reserving up front keeps vector growth out of the measured time.
    rows.reserve(records->size());
    for (const auto& record : *records) rows.push_back(make_print_row(job, 2, record));
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_MoveAllIntoPrintGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt's SQL drivers are plugins, and loading them needs a QCoreApplication before the first
  // addDatabase.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
