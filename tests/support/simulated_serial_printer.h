#pragma once
// A serial label printer for tests: it owns the far end of a pseudo-terminal
// pair, records every byte the program sends to it and answers status
// requests with scripted replies. The near end (device()) is what ports.ini
// names as COM1 or COM2.
//
// How a status request looks and what the printer answers depend on the
// printer language: a StatusProtocol supplies both, so that each language
// can add its own.

#include <termios.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace lbl::test {

enum class PrinterCondition { Ready, OutOfPaper, HeadOpen, RibbonOut, PaperJam, Paused };

// Name used in scripts and on the simulator's command line: "ready",
// "paper", "head", "ribbon", "jam", "paused".
const char* condition_name(PrinterCondition condition);
bool parse_condition(std::string_view name, PrinterCondition& condition);

class StatusProtocol {
 public:
  virtual ~StatusProtocol() = default;
  // One past the end of the first complete status request in bytes, or
  // std::string_view::npos when there is none.
  virtual std::size_t find_request(std::string_view bytes) const = 0;
  // Length of the longest request: the printer looks back no further than
  // this into bytes it has already searched.
  virtual std::size_t longest_request() const = 0;
  virtual std::string reply(PrinterCondition condition) const = 0;
};

// A request that is a fixed byte sequence, and a fixed reply per condition
// (a condition without a reply is answered with nothing).
class FixedStatusProtocol final : public StatusProtocol {
 public:
  FixedStatusProtocol(std::string request, std::map<PrinterCondition, std::string> replies);
  std::size_t find_request(std::string_view bytes) const override;
  std::size_t longest_request() const override { return request_.size(); }
  std::string reply(PrinterCondition condition) const override;

 private:
  std::string request_;
  std::map<PrinterCondition, std::string> replies_;
};

class SimulatedSerialPrinter {
 public:
  explicit SimulatedSerialPrinter(std::unique_ptr<StatusProtocol> protocol = nullptr);
  ~SimulatedSerialPrinter();
  SimulatedSerialPrinter(const SimulatedSerialPrinter&) = delete;
  SimulatedSerialPrinter& operator=(const SimulatedSerialPrinter&) = delete;

  // Creates the pseudo-terminal pair (raw, no echo) and starts listening.
  bool start(std::string* error = nullptr);
  void stop();
  // The near end, for example /dev/pts/4.
  const std::string& device() const { return device_; }

  // The line settings as the program set them (baud rate, stop bits, flow
  // control). A pseudo-terminal always reports eight data bits and no parity.
  termios line_settings() const;

  // Conditions for the next requests, one per request; the last one stays
  // once the script is used up. Without a script the printer is ready.
  void set_script(std::vector<PrinterCondition> conditions);
  // Bytes the printer sends without being asked.
  void send(std::string_view bytes);
  // While paused the printer reads nothing, so the line fills up and the
  // sender's writes stall.
  void pause_reading(bool paused);

  std::string received() const;
  std::size_t received_size() const;
  int requests_answered() const;
  // Wait (at most limit, so that a broken test ends) for bytes or requests.
  bool wait_for_bytes(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(60)) const;
  bool wait_for_requests(int count, std::chrono::milliseconds limit = std::chrono::seconds(60)) const;

 private:
  void run();
  void answer_requests();  // with mutex_ held
  void write_to_line(std::string_view bytes);

  std::unique_ptr<StatusProtocol> protocol_;
  int master_ = -1;
  int slave_ = -1;  // kept open so the line never hangs up between users
  int wake_ = -1;   // eventfd that stops the listener or ends a pause
  std::string device_;
  std::thread listener_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> paused_{false};

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::string received_;
  std::size_t search_from_ = 0;
  std::vector<PrinterCondition> script_;
  std::size_t script_position_ = 0;
  int answered_ = 0;
};

}  // namespace lbl::test
