#pragma once
// Devices written through a file descriptor with write(2): printer devices
// without a status register (/dev/usb/lp0), parallel ports, pipes.

#include <string_view>

#include "output/channel_device.h"
#include "base/unique_fd.h"

namespace lbl {

// Writes every byte, in order; stops at the first failure, and when a stop is
// asked for (Ctrl-C, SIGTERM) while the device takes the bytes only in part.
DeviceWrite write_fd(int fd, std::string_view bytes);

class FdDevice final : public ChannelDevice {
 public:
  explicit FdDevice(UniqueFd fd) : fd_(std::move(fd)) {}
  DeviceWrite write(std::string_view bytes) override { return write_fd(fd_.get(), bytes); }
  // A device that buffers may report a failed transfer only when closed.
  std::string finish() override;

 private:
  UniqueFd fd_;
};

}  // namespace lbl
