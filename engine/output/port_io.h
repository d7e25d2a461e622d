#pragma once
// Port access layer: reads and writes of the parallel port registers by their
// I/O addresses, as the port driver interface defines them.
//
// The driver interface (service "hwportio", device \\.\HWPORTIO, four
// request codes) is kept as constants so that a platform with such a driver
// can use it. Here the requests are served by the ppdev driver: the layer is
// started when at least one of the devices mapped to LPT1 and LPT2 is a ppdev
// device that can be claimed, and every register access claims the port for
// the duration of one ioctl. No process ever executes port instructions:
// direct access is never granted, so direct() stays false.
//
// Not started, a read returns 0 and a write does nothing; an address that
// belongs to no served port reads 0 as well.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace lbl {

class PpdevPort;

// CTL_CODE: device type × 65536 + access × 16384 + function × 4 + method.
constexpr std::uint32_t ctl_code(std::uint32_t device_type, std::uint32_t function, std::uint32_t method,
                                 std::uint32_t access) {
  return (device_type << 16) | (access << 14) | (function << 2) | method;
}

namespace hwportio {
constexpr const char* kServiceName = "hwportio";
constexpr const char* kDriverFile = "hwportio.sys";
constexpr const char* kDeviceName = "\\\\.\\HWPORTIO";

constexpr std::uint32_t kDeviceType = 0x80FF;
constexpr std::uint32_t kMethodBuffered = 0;
constexpr std::uint32_t kAnyAccess = 0;
constexpr std::uint32_t kReadPort = ctl_code(kDeviceType, 1, kMethodBuffered, kAnyAccess);
constexpr std::uint32_t kWritePort = ctl_code(kDeviceType, 2, kMethodBuffered, kAnyAccess);
constexpr std::uint32_t kGrantDirectAccess = ctl_code(kDeviceType, 3, kMethodBuffered, kAnyAccess);
constexpr std::uint32_t kRevokeDirectAccess = ctl_code(kDeviceType, 4, kMethodBuffered, kAnyAccess);

// Access sizes of the read and write requests.
constexpr std::uint32_t kSizeByte = 0;
constexpr std::uint32_t kSizeWord = 1;
constexpr std::uint32_t kSizeDword = 2;
}  // namespace hwportio

// Register addresses of the two parallel ports.
struct ParallelPortAddresses {
  std::uint16_t data;
  std::uint16_t status;
  std::uint16_t control;
};
constexpr ParallelPortAddresses kLpt1Addresses{0x378, 0x379, 0x37A};
constexpr ParallelPortAddresses kLpt2Addresses{0x3BC, 0x3BD, 0x3BE};

class PortIo {
 public:
  // The devices mapped to LPT1 and LPT2.
  PortIo(std::string lpt1_device, std::string lpt2_device);
  ~PortIo();
  PortIo(const PortIo&) = delete;
  PortIo& operator=(const PortIo&) = delete;

  // Opens the ppdev devices and tries one claim of each; true when at least
  // one can be served. Starting again stops first.
  bool hwiostart();
  void hwiostop();
  bool started() const { return started_; }
  bool direct() const { return false; }
  // Direct access is never granted; the request is accepted and ignored.
  void hwiosetiopm(bool on);

  // size: hwportio::kSizeByte, kSizeWord or kSizeDword. Wider accesses read or
  // write consecutive byte registers, lowest address in the lowest byte.
  std::uint32_t hwioportread(std::uint16_t port, std::uint32_t size);
  void hwioportwrite(std::uint16_t port, std::uint32_t size, std::uint32_t value);

  std::uint8_t portreadb(std::uint16_t port) {
    return static_cast<std::uint8_t>(hwioportread(port, hwportio::kSizeByte));
  }
  std::uint16_t portreadw(std::uint16_t port) {
    return static_cast<std::uint16_t>(hwioportread(port, hwportio::kSizeWord));
  }
  std::uint32_t portreadl(std::uint16_t port) { return hwioportread(port, hwportio::kSizeDword); }
  void portwriteb(std::uint16_t port, std::uint8_t value) { hwioportwrite(port, hwportio::kSizeByte, value); }
  void portwritew(std::uint16_t port, std::uint16_t value) { hwioportwrite(port, hwportio::kSizeWord, value); }
  void portwritel(std::uint16_t port, std::uint32_t value) { hwioportwrite(port, hwportio::kSizeDword, value); }

 private:
  std::uint8_t read_byte_register(std::uint16_t port);
  void write_byte_register(std::uint16_t port, std::uint8_t value);

  std::array<std::string, 2> devices_;
  std::array<std::unique_ptr<PpdevPort>, 2> ports_;
  bool started_ = false;
};

}  // namespace lbl
