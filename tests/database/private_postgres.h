#pragma once
// A PostgreSQL server of the test's own: a cluster in a temporary directory
// (initdb), started with pg_ctl on a Unix socket in that directory and no TCP
// port, stopped and removed again at the end.

#include <filesystem>
#include <string>

namespace lbl::test {

class PrivatePostgres {
 public:
  // Empty when initdb and pg_ctl are not installed.
  static std::filesystem::path binary_directory();

  PrivatePostgres();
  ~PrivatePostgres();
  PrivatePostgres(const PrivatePostgres&) = delete;
  PrivatePostgres& operator=(const PrivatePostgres&) = delete;

  bool running() const { return running_; }
  const std::string& problem() const { return problem_; }
  std::string socket_directory() const { return directory_.string(); }
  int port() const { return port_; }
  std::string user() const;

 private:
  std::filesystem::path directory_;
  std::filesystem::path binaries_;
  int port_ = 0;
  bool running_ = false;
  std::string problem_;
};

}  // namespace lbl::test
