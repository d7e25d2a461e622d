/*
 * Runs a PostgreSQL server private to one test. The class finds the newest initdb and pg_ctl under
 * /usr/lib/postgresql, creates a cluster in a fresh directory under /tmp with trust
 * authentication, and starts it on a Unix socket in that directory with no TCP listening. The
 * constructor stops at the first failing step, keeps the reason in problem_ and leaves running_
 * false. The destructor stops only a server that started, and then removes the directory. When the
 * process runs as root, each command runs as the postgres account through runuser, and the
 * directory is handed to that account first.
 */
#include "tests/database/private_postgres.h"

#include <unistd.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <pwd.h>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace lbl::test {

namespace {

// PostgreSQL refuses to run as root: as root the server runs as the
// "postgres" account.
bool as_root() { return geteuid() == 0; }

// Runs a program to completion. On failure it stores the program's file name and its standard
// error in problem and returns false.
bool run(const std::filesystem::path& program, const QStringList& arguments, std::string& problem) {
  QProcess process;
  process.setWorkingDirectory(QDir::tempPath());
  if (as_root())
    process.start("runuser", QStringList{"-u", "postgres", "--", QString::fromStdString(program.string())} + arguments);
  else
    process.start(QString::fromStdString(program.string()), arguments);
  // A run fails if it takes more than 120 seconds, does not exit normally, or exits with a nonzero
  // code.
  if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    problem = program.filename().string() + ": " + process.readAllStandardError().toStdString();
    return false;
  }
  return true;
}

}  // namespace

std::filesystem::path PrivatePostgres::binary_directory() {
  std::error_code error;
  std::vector<std::filesystem::path> candidates;
  // The error_code overloads never throw, so a missing or unreadable /usr/lib/postgresql simply
  // gives no candidates.
  if (std::filesystem::is_directory("/usr/lib/postgresql", error))
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error))
      candidates.push_back(entry.path() / "bin");
  // Candidates are sorted by path in descending order, so "16/bin" is tried before "15/bin". The
  // first one that has both programs wins.
  std::sort(candidates.rbegin(), candidates.rend());
  for (const auto& directory : candidates)
    if (std::filesystem::exists(directory / "initdb") && std::filesystem::exists(directory / "pg_ctl"))
      return directory;
  return {};
}

std::string PrivatePostgres::user() const {
  if (as_root()) return "postgres";
  // The server account is the account running the test, so the connection uses its name. When the
  // account has no name, "postgres" is used.
  const passwd* entry = getpwuid(geteuid());
  return entry ? entry->pw_name : "postgres";
}

PrivatePostgres::PrivatePostgres() : binaries_(binary_directory()) {
  if (binaries_.empty()) {
    problem_ = "initdb and pg_ctl are not installed";
    return;
  }
  // Socket paths are short: a directory under /tmp.
  char pattern[] = "/tmp/lblpgXXXXXX";
  // mkdtemp fills in the Xs in place, so pattern then holds the created path.
  if (!mkdtemp(pattern)) {
    problem_ = "no temporary directory";
    return;
  }
  // The directory is stored before the next step can fail, so the destructor removes it in every
  // case.
  directory_ = pattern;
  if (as_root()) {
    const passwd* account = getpwnam("postgres");
    // The postgres account must own the directory to create the cluster in it.
    if (!account || chown(pattern, account->pw_uid, account->pw_gid) != 0) {
      problem_ = "running as root and no \"postgres\" account to run the server";
      return;
    }
  }
  // A port between 50000 and 59999 derived from the process id; pid 123456 gives 53456. It only
  // names the socket file, since TCP is off.
  port_ = 50000 + static_cast<int>(getpid() % 10000);
  const QString data = QString::fromStdString((directory_ / "data").string());
  // -A trust lets the local user connect without a password, which is why the tests pass an empty
  // one.
  if (!run(binaries_ / "initdb", {"-D", data, "-A", "trust", "-E", "UTF8", "--no-sync"}, problem_)) return;
  const QString options =
      QStringLiteral("-k %1 -p %2 -c listen_addresses=''").arg(QString::fromStdString(directory_.string())).arg(port_);
  if (!run(binaries_ / "pg_ctl",
           {"-D", data, "-o", options, "-l", QString::fromStdString((directory_ / "log").string()), "-w", "start"},
           problem_))
    return;
  // Set only after the start succeeded, so the destructor never stops a server that is not
  // running.
  running_ = true;
}

PrivatePostgres::~PrivatePostgres() {
  if (running_) {
    std::string ignored;
    // Immediate mode stops the server without a clean shutdown; a failure to stop is ignored.
    run(binaries_ / "pg_ctl",
        {"-D", QString::fromStdString((directory_ / "data").string()), "-m", "immediate", "-w", "stop"}, ignored);
  }
  if (!directory_.empty()) {
    std::error_code error;
    // The error_code overload never throws, so cleanup cannot throw out of the destructor.
    std::filesystem::remove_all(directory_, error);
  }
}

}  // namespace lbl::test
