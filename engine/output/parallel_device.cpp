#include "output/parallel_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "output/port_io.h"
#include "output/ppdev_port.h"
#include "output/unique_fd.h"

namespace lbl {

bool parallel_status_allows_open(bool port_access_started, std::uint8_t status) {
  return port_access_started && status != 0xFF && (status & 0x80) != 0;
}

namespace {

DeviceWrite write_all(int fd, std::string_view bytes) {
  DeviceWrite result;
  while (result.written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + result.written, bytes.size() - result.written);
    if (n > 0) {
      result.written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      result.error = n == 0 ? "the printer took no more data" : std::strerror(errno);
      break;
    }
  }
  return result;
}

class PpdevDevice final : public ChannelDevice {
 public:
  explicit PpdevDevice(std::unique_ptr<PpdevPort> port) : port_(std::move(port)) {}
  DeviceWrite write(std::string_view bytes) override { return write_all(port_->fd(), bytes); }

 private:
  std::unique_ptr<PpdevPort> port_;
};

class PlainPrinterDevice final : public ChannelDevice {
 public:
  explicit PlainPrinterDevice(UniqueFd fd) : fd_(std::move(fd)) {}
  DeviceWrite write(std::string_view bytes) override { return write_all(fd_.get(), bytes); }
  // A device that buffers may report a failed transfer only when closed.
  std::string finish() override {
    int fd = fd_.release();
    if (fd >= 0 && ::close(fd) != 0) return std::strerror(errno);
    return {};
  }

 private:
  UniqueFd fd_;
};

DeviceOpen open_ppdev(int lpt, const std::array<std::string, 2>& devices) {
  PortIo io(devices[0], devices[1]);
  io.hwiostart();
  const ParallelPortAddresses& addresses = lpt == 0 ? kLpt1Addresses : kLpt2Addresses;
  std::uint8_t status = io.portreadb(addresses.status);
  bool started = io.started();
  io.hwiostop();
  if (!parallel_status_allows_open(started, status)) {
    char detail[96];
    if (!started)
      std::snprintf(detail, sizeof detail, "the port access layer is not started");
    else
      std::snprintf(detail, sizeof detail, "the printer is not ready (status 0x%02X)", status);
    return device_failure(detail);
  }
  Result<std::unique_ptr<PpdevPort>> port = PpdevPort::open(devices[lpt]);
  if (!port) return device_failure("cannot open " + devices[lpt] + ": " + port.failure().reason);
  if (!(*port)->claim()) return device_failure("cannot claim " + devices[lpt]);
  return std::make_unique<PpdevDevice>(std::move(*port));
}

}  // namespace

DeviceOpen open_parallel_device(int lpt, const std::array<std::string, 2>& devices) {
  if (lpt < 0 || lpt > 1) return device_failure("no such parallel port");
  const std::string& device = devices[lpt];
  std::error_code ec;
  if (device.empty() || !std::filesystem::exists(device, ec))
    return device_failure("the device " + device + " does not exist");
  if (is_ppdev_device(device)) return open_ppdev(lpt, devices);
  UniqueFd fd(::open(device.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (!fd) return device_failure("cannot open " + device + ": " + std::strerror(errno));
  return std::make_unique<PlainPrinterDevice>(std::move(fd));
}

}  // namespace lbl
