/*
 * Keeps a background thread that accepts loopback TCP connections one at a time, reads each until
 * the peer closes it, and queues the bytes as one document. wait_for_document takes the documents
 * in the order their connections ended. The queue is guarded by mutex_, and arrived_ is signalled
 * after each push. listen starts the thread, and stop wakes it through the eventfd wake_ before
 * joining it.
 */
#include "tests/support/tcp_sink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lbl::test {

namespace {

// Returns a listening loopback socket, or -1; port 0 lets the system choose. SO_REUSEADDR lets a
// port still held from a just-closed run be bound again.
int bound_socket(std::uint16_t port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

TcpSink::~TcpSink() { stop(); }

bool TcpSink::listen(std::uint16_t preferred_port, std::string* error) {
  listener_ = bound_socket(preferred_port);
  // The preferred port is taken, so the system picks one instead.
  if (listener_ < 0) listener_ = bound_socket(0);
  if (listener_ < 0) {
    if (error) *error = std::string("cannot listen on 127.0.0.1: ") + std::strerror(errno);
    return false;
  }
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // stop writes to this counter, which makes it readable and wakes both polls in run.
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  thread_ = std::thread([this] { run(); });
  return true;
}

void TcpSink::stop() {
  // The write must come before join, or run would stay blocked in poll forever.
  if (thread_.joinable()) {
    std::uint64_t one = 1;
    (void)::write(wake_, &one, sizeof one);
    thread_.join();
  }
  // Closing only after the join means the thread never polls a closed descriptor; the -1 makes a
  // second stop, such as the destructor's, do nothing.
  for (int* fd : {&listener_, &wake_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

std::optional<std::string> TcpSink::wait_for_document(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // The predicate covers spurious wakeups; nullopt means no document arrived within limit.
  if (!arrived_.wait_for(lock, limit, [&] { return !documents_.empty(); })) return std::nullopt;
  std::string document = std::move(documents_.front());
  documents_.pop_front();
  return document;
}

// One connection at a time, read to its end: a printer port serves one job
// after the other.
void TcpSink::run() {
  for (;;) {
    pollfd fds[2] = {{wake_, POLLIN, 0}, {listener_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // wake_ is checked first, so stop wins even while a connection is pending.
    if (fds[0].revents & POLLIN) return;
    if (!(fds[1].revents & POLLIN)) continue;
    int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    std::string document;
    char buffer[65536];
    bool stopped = false;
    for (;;) {
      pollfd c[2] = {{wake_, POLLIN, 0}, {connection, POLLIN, 0}};
      // A poll failure other than EINTR ends the read; what arrived so far is still queued.
      if (::poll(c, 2, -1) < 0 && errno != EINTR) break;
      if (c[0].revents & POLLIN) {
        stopped = true;
        break;
      }
      ssize_t n = ::read(connection, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      // Zero is the peer closing, which ends the document; a read error ends it the same way.
      if (n <= 0) break;
      document.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(connection);
    // A connection cut short by stop is dropped, not queued.
    if (stopped) return;
    {
      std::lock_guard lock(mutex_);
      documents_.push_back(std::move(document));
    }
    arrived_.notify_all();
  }
}

}  // namespace lbl::test
