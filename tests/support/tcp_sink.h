#pragma once
// A raw network printer for tests: listens on 127.0.0.1 and keeps what each
// connection sends, one document per connection, until the sender closes.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace lbl::test {

class TcpSink {
 public:
  TcpSink() = default;
  ~TcpSink();
  TcpSink(const TcpSink&) = delete;
  TcpSink& operator=(const TcpSink&) = delete;

  // Listens on 127.0.0.1:preferred_port; when that port is taken, on a port
  // the system picks (see port()).
  bool listen(std::uint16_t preferred_port, std::string* error = nullptr);
  std::uint16_t port() const { return port_; }
  void stop();

  // The next document whose connection has ended; none after limit.
  std::optional<std::string> wait_for_document(std::chrono::milliseconds limit = std::chrono::seconds(60));

 private:
  void run();

  int listener_ = -1;
  int wake_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::string> documents_;
};

}  // namespace lbl::test
