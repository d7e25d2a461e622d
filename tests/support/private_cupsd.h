#pragma once
// A CUPS scheduler of the test's own: its configuration, spool, state and
// logs in a private directory, reachable only through its own domain socket
// (no network port). While it runs, CUPS_SERVER points at that socket, so the
// program under test talks to it and to nothing else. The test starts it and
// stops it again by its process id.

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace lbl::test {

class PrivateCupsd {
 public:
  // The scheduler program; empty when CUPS is not installed.
  static std::string program();

  PrivateCupsd() = default;
  ~PrivateCupsd();
  PrivateCupsd(const PrivateCupsd&) = delete;
  PrivateCupsd& operator=(const PrivateCupsd&) = delete;

  bool start(std::string* error);
  void stop();
  const std::string& socket_path() const { return socket_; }
  // The scheduler's error log, for failure messages.
  std::string log() const;

  // A queue that passes documents unchanged to device_uri (for example
  // socket://127.0.0.1:9100).
  bool add_raw_queue(const std::string& name, const std::string& device_uri, std::string* error);
  bool set_default_queue(const std::string& name, std::string* error);

 private:
  void point_clients_here();
  void restore_client_environment();

  std::filesystem::path root_;
  std::string socket_;
  pid_t pid_ = -1;
  std::map<std::string, std::optional<std::string>> saved_environment_;
};

}  // namespace lbl::test
