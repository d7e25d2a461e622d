/*
 * Opens LPT1 or LPT2 as a descriptor that is written with write_fd. For a ppdev device it first
 * starts a PortIo over both LPT devices, reads the port's status register, and stops the layer
 * again. Only then does it open and claim the chosen device, and that claim is held for the job's
 * writes. Any other device is opened directly as an FdDevice.
 */
#include "output/parallel_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "output/fd_device.h"
#include "output/port_io.h"
#include "output/ppdev_port.h"
#include "base/unique_fd.h"

namespace lbl {

bool parallel_status_allows_open(bool port_access_started, std::uint8_t status) {
  // Status 0x90 has bit 7 set and allows the open; 0x10 is refused; 0xFF is refused even though
  // its bit 7 is set.
  return port_access_started && status != 0xFF && (status & 0x80) != 0;
}

namespace {

class PpdevDevice final : public ChannelDevice {
 public:
  explicit PpdevDevice(std::unique_ptr<PpdevPort> port) : port_(std::move(port)) {}
  // write_fd runs on the ppdev descriptor, so the stop flag and the partial-write count work as
  // they do for plain devices.
  DeviceWrite write(std::string_view bytes) override { return write_fd(port_->fd(), bytes); }

 private:
  std::unique_ptr<PpdevPort> port_;
};

DeviceOpen open_ppdev(int lpt, const std::array<std::string, 2>& devices) {
  PortIo io(devices[0], devices[1]);
  io.hwiostart();
  const ParallelPortAddresses& addresses = lpt == 0 ? kLpt1Addresses : kLpt2Addresses;
  std::uint8_t status = io.portreadb(addresses.status);
  bool started = io.started();
  // The probe's handles are dropped before the chosen device is opened for the job.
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
  // An empty or missing device fails before any open, and its name is part of the reason.
  if (device.empty() || !std::filesystem::exists(device, ec))
    return device_failure("the device " + device + " does not exist");
  if (is_ppdev_device(device)) return open_ppdev(lpt, devices);
  UniqueFd fd(::open(device.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (!fd) return device_failure("cannot open " + device + ": " + std::strerror(errno));
  return std::make_unique<FdDevice>(std::move(fd));
}

}  // namespace lbl
