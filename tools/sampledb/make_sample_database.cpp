// make_sample_database SQL-FILE DATABASE: runs the statements of the UTF-8
// SQL file (each ended by ";" at the end of a line) into a new SQLite file,
// replacing any earlier one.

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_sample_database SQL-FILE DATABASE\n");
    return 2;
  }
  QFile sql(QFile::decodeName(argv[1]));
  if (!sql.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const QString text = QString::fromUtf8(sql.readAll());
  const QString target = QFile::decodeName(argv[2]);
  // Statements run into the target name plus ".new", and the target is replaced only after every
  // statement succeeds, so a failing run leaves any earlier database in place. A leftover file
  // from an earlier run is removed first.
  const QString building = target + QStringLiteral(".new");
  QFile::remove(building);
  int status = 0;
  {
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sample"));
    database.setDatabaseName(building);
    if (!database.open()) {
      std::fprintf(stderr, "%s\n", qPrintable(database.lastError().text()));
      return 1;
    }
    QString statement;
    for (const QString& line : text.split(u'\n')) {
      if (line.trimmed().startsWith(QStringLiteral("--"))) continue;
      statement += line + u'\n';
      // Lines gather until one whose trimmed text ends in ';', so "CREATE TABLE t (" and "a INT);"
      // run as one statement. A ';' inside a line does not split it.
      if (!line.trimmed().endsWith(u';')) continue;
      QSqlQuery query(database);
      if (!query.exec(statement)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(statement), qPrintable(query.lastError().text()));
        status = 1;
        break;
      }
      statement.clear();
    }
    database.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("sample"));
  if (status != 0) return status;
  // QFile::rename does not overwrite an existing file, so the old target is removed first.
  QFile::remove(target);
  return QFile::rename(building, target) ? 0 : 1;
}
