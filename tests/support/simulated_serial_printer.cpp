/*
 * Simulates a serial printer on a pseudo-terminal pair and maps condition names to conditions.
 * start() opens the pair and runs a listener thread. The thread polls the line and an eventfd,
 * appends whatever arrives to received_, and under the same mutex asks the StatusProtocol for
 * complete requests, answering each with the reply of the next scripted condition. Tests read the
 * counters or wait on the condition variable, which the listener signals after each read. stop()
 * wakes and joins the thread, drains what is left in the line and closes all descriptors.
 * FixedStatusProtocol matches a single byte sequence and replies from a map.
 */
#include "tests/support/simulated_serial_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lbl::test {

namespace {

struct ConditionName {
  PrinterCondition condition;
  const char* name;
};
// One table serves both directions: condition_name and parse_condition each scan it.
constexpr ConditionName kConditionNames[] = {
    {PrinterCondition::Ready, "ready"},   {PrinterCondition::OutOfPaper, "paper"},
    {PrinterCondition::HeadOpen, "head"}, {PrinterCondition::RibbonOut, "ribbon"},
    {PrinterCondition::PaperJam, "jam"},  {PrinterCondition::Paused, "paused"},
};

}  // namespace

const char* condition_name(PrinterCondition condition) {
  for (const auto& c : kConditionNames)
    if (c.condition == condition) return c.name;
  // Only a value outside the table reaches this point.
  return "?";
}

bool parse_condition(std::string_view name, PrinterCondition& condition) {
  for (const auto& c : kConditionNames) {
    if (name == c.name) {
      condition = c.condition;
      return true;
    }
  }
  return false;
}

FixedStatusProtocol::FixedStatusProtocol(std::string request, std::map<PrinterCondition, std::string> replies)
    : request_(std::move(request)), replies_(std::move(replies)) {}

std::size_t FixedStatusProtocol::find_request(std::string_view bytes) const {
  // Without this check, an empty request would match at offset 0 and answer_requests would reply
  // forever without moving on.
  if (request_.empty()) return std::string_view::npos;
  std::size_t at = bytes.find(request_);
  return at == std::string_view::npos ? at : at + request_.size();
}

std::string FixedStatusProtocol::reply(PrinterCondition condition) const {
  auto it = replies_.find(condition);
  // A condition without an entry is answered with nothing, though it still counts as an answered
  // request.
  return it == replies_.end() ? std::string() : it->second;
}

SimulatedSerialPrinter::SimulatedSerialPrinter(std::unique_ptr<StatusProtocol> protocol)
    : protocol_(std::move(protocol)) {}

SimulatedSerialPrinter::~SimulatedSerialPrinter() { stop(); }

bool SimulatedSerialPrinter::start(std::string* error) {
  // Raw mode at 19200 baud is only the starting state; the program on the near end may change it,
  // and line_settings() reports that.
  termios raw{};
  cfmakeraw(&raw);
  cfsetispeed(&raw, B19200);
  cfsetospeed(&raw, B19200);
  char name[256] = {};
  if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
    if (error) *error = std::string("openpty: ") + std::strerror(errno);
    return false;
  }
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // Writing to this eventfd wakes the poll in run() for stop() and pause_reading().
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  device_ = name;
  stopping_ = false;
  listener_ = std::thread([this] { run(); });
  return true;
}

void SimulatedSerialPrinter::stop() {
  if (listener_.joinable()) {
    // stopping_ has to be set before the wake-up, so the listener finds it when poll returns.
    stopping_ = true;
    std::uint64_t one = 1;
    (void)::write(wake_, &one, sizeof one);
    listener_.join();
    // What the sender wrote just before it ended may still wait in the line:
    // the printer takes it all before it stops.
    char buffer[65536];
    // Polls with a zero timeout and reads until nothing is left; the listener has been joined, but
    // the lock still guards against readers of received_.
    for (pollfd line{master_, POLLIN, 0}; ::poll(&line, 1, 0) > 0 && (line.revents & POLLIN); line.revents = 0) {
      ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      std::lock_guard lock(mutex_);
      received_.append(buffer, static_cast<std::size_t>(n));
    }
  }
  // Each descriptor is set to -1 after closing, so a second stop() closes nothing.
  for (int* fd : {&master_, &slave_, &wake_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

termios SimulatedSerialPrinter::line_settings() const {
  termios settings{};
  ::tcgetattr(slave_, &settings);
  return settings;
}

void SimulatedSerialPrinter::set_script(std::vector<PrinterCondition> conditions) {
  std::lock_guard lock(mutex_);
  script_ = std::move(conditions);
  script_position_ = 0;
}

void SimulatedSerialPrinter::send(std::string_view bytes) {
  std::lock_guard lock(mutex_);
  // The mutex keeps these bytes from interleaving with a reply that the listener is writing.
  write_to_line(bytes);
}

void SimulatedSerialPrinter::pause_reading(bool paused) {
  // The wake-up makes run() rebuild its poll set, so a change in the pause takes effect at once.
  paused_ = paused;
  std::uint64_t one = 1;
  (void)::write(wake_, &one, sizeof one);
}

std::string SimulatedSerialPrinter::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

std::size_t SimulatedSerialPrinter::received_size() const {
  std::lock_guard lock(mutex_);
  return received_.size();
}

int SimulatedSerialPrinter::requests_answered() const {
  std::lock_guard lock(mutex_);
  return answered_;
}

bool SimulatedSerialPrinter::wait_for_bytes(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return received_.size() >= count; });
}

bool SimulatedSerialPrinter::wait_for_requests(int count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return answered_ >= count; });
}

// Replies are small; what the line cannot take at once is dropped, as a
// printer's would be.
void SimulatedSerialPrinter::write_to_line(std::string_view bytes) {
  while (!bytes.empty()) {
    // EINTR is retried; EAGAIN on a full line, or any other error, drops whatever remains.
    ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void SimulatedSerialPrinter::answer_requests() {
  if (!protocol_) return;
  for (;;) {
    // search_from_ marks where the bytes not yet searched begin, so earlier requests are not
    // answered twice.
    std::string_view unanswered = std::string_view(received_).substr(search_from_);
    std::size_t end = protocol_->find_request(unanswered);
    if (end == std::string_view::npos) {
      // Keeps the last longest-1 bytes for a request split across reads: with "~HS" and unanswered
      // "abc~H", search_from_ moves to the "~H".
      std::size_t keep = protocol_->longest_request();
      keep = keep > 0 ? keep - 1 : 0;
      if (unanswered.size() > keep) search_from_ = received_.size() - keep;
      return;
    }
    search_from_ += end;
    PrinterCondition condition = PrinterCondition::Ready;
    if (!script_.empty()) {
      // The index is held at the last entry: with script {paper, ready}, requests get paper, then
      // ready, and ready from then on.
      condition = script_[std::min(script_position_, script_.size() - 1)];
      if (script_position_ < script_.size()) ++script_position_;
    }
    write_to_line(protocol_->reply(condition));
    ++answered_;
  }
}

void SimulatedSerialPrinter::run() {
  char buffer[65536];
  while (!stopping_) {
    // When paused, no events are requested on the line, so poll waits for the eventfd.
    pollfd fds[2] = {{wake_, POLLIN, 0}, {master_, static_cast<short>(paused_ ? 0 : POLLIN), 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[0].revents & POLLIN) {
      std::uint64_t count;
      (void)::read(wake_, &count, sizeof count);
    }
    // Hang-up and error also lead to a read, whose result of zero or less is simply skipped.
    if (paused_ || !(fds[1].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) continue;
    {
      std::lock_guard lock(mutex_);
      received_.append(buffer, static_cast<std::size_t>(n));
      answer_requests();
    }
    // Waiters are notified after the lock is released, so they can take it at once.
    changed_.notify_all();
  }
}

}  // namespace lbl::test
