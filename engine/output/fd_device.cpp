/*
 * Writes byte strings to a file descriptor, repeating write(2) until every byte is taken, and
 * closes the descriptor when an FdDevice finishes.
 */
#include "output/fd_device.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "output/output_stop.h"

namespace lbl {

DeviceWrite write_fd(int fd, std::string_view bytes) {
  DeviceWrite result;
  while (result.written < bytes.size()) {
    // A signal ends a blocked write early, also after part of the bytes.
    if (output_stop_requested()) {
      result.error = "stopped while the device took nothing";
      break;
    }
    // Each call starts at the first byte not yet taken: after 10 of 40 bytes went out, the next
    // call offers bytes 10 to 39.
    ssize_t n = ::write(fd, bytes.data() + result.written, bytes.size() - result.written);
    if (n > 0) {
      result.written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // A write that returns zero is not retried; it ends the string as a failure.
      result.error = n == 0 ? "the printer took no more data" : std::strerror(errno);
      break;
    }
  }
  return result;
}

std::string FdDevice::finish() {
  // The descriptor is taken out of fd_ so that it is closed here and the result of close can be
  // reported.
  int fd = fd_.release();
  if (fd >= 0 && ::close(fd) != 0) return std::strerror(errno);
  return {};
}

}  // namespace lbl
