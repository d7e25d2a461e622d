/*
 * Checks the port I/O layer without any hardware. It covers the request codes and names used for a
 * port driver and the register addresses of the two parallel ports. It also checks that the layer
 * stays stopped when the configured paths are not ppdev devices, and the status test that decides
 * whether a parallel port may be opened.
 */
#include "output/port_io.h"

#include <gtest/gtest.h>

#include "output/parallel_device.h"
#include "output/ppdev_port.h"
#include "tests/engine/test_support.h"

namespace lbl {
namespace {

TEST(PortIo, RequestCodes) {
  struct Row {
    std::uint32_t code;
    std::uint32_t expected;
  };
  // The expected codes fit device << 16 | access << 14 | function << 2 | method. For example,
  // ctl_code(0x0022, 1, 3, 1) gives 0x220000 | 0x4000 | 0x4 | 0x3 = 0x00224007. The four port
  // requests share device 0x80FF and use functions 1 to 4 with method and access zero.
  const Row rows[] = {
      {ctl_code(0x80FF, 2, 0, 0), 0x80FF0008},    {ctl_code(0x0022, 1, 3, 1), 0x00224007},
      {hwportio::kReadPort, 0x80FF0004},          {hwportio::kWritePort, 0x80FF0008},
      {hwportio::kGrantDirectAccess, 0x80FF000C}, {hwportio::kRevokeDirectAccess, 0x80FF0010},
  };
  for (const Row& row : rows) EXPECT_EQ(row.code, row.expected) << std::hex << row.expected;
  EXPECT_STREQ(hwportio::kServiceName, "hwportio");
  EXPECT_STREQ(hwportio::kDeviceName, "\\\\.\\HWPORTIO");
}

TEST(PortIo, RegisterAddresses) {
  // Each port's status and control registers sit one and two addresses above its data register.
  EXPECT_EQ(kLpt1Addresses.data, 0x378);
  EXPECT_EQ(kLpt1Addresses.status, 0x379);
  EXPECT_EQ(kLpt1Addresses.control, 0x37A);
  EXPECT_EQ(kLpt2Addresses.data, 0x3BC);
  EXPECT_EQ(kLpt2Addresses.status, 0x3BD);
  EXPECT_EQ(kLpt2Addresses.control, 0x3BE);
}

// Without a ppdev device the layer does not start: every read gives 0 and
// writes do nothing; direct access is never granted.
TEST(PortIo, NotStartedWithoutPpdevDevices) {
  test::TempDir dir;
  test::write_bytes(dir / "plain", "");
  struct Row {
    const char* what;
    std::string lpt1;
    std::string lpt2;
  };
  // Each row gives paths of a different kind that is not a ppdev device, so the layer must refuse
  // to start for every one of them.
  const Row rows[] = {
      {"missing devices", (dir / "none1").string(), (dir / "none2").string()},
      {"regular file", (dir / "plain").string(), ""},
      {"character device that is not ppdev", "/dev/null", "/dev/zero"},
  };
  for (const Row& row : rows) {
    PortIo io(row.lpt1, row.lpt2);
    EXPECT_FALSE(io.hwiostart()) << row.what;
    EXPECT_FALSE(io.started()) << row.what;
    // Asking for direct access on a layer that never started leaves direct access off.
    io.hwiosetiopm(true);
    EXPECT_FALSE(io.direct()) << row.what;
    io.portwriteb(kLpt1Addresses.data, 0x55);
    EXPECT_EQ(io.portreadb(kLpt1Addresses.status), 0) << row.what;
    EXPECT_EQ(io.portreadw(kLpt1Addresses.data), 0) << row.what;
    EXPECT_EQ(io.portreadl(kLpt2Addresses.data), 0u) << row.what;
    // A read of any other port, at any size, also gives zero.
    EXPECT_EQ(io.hwioportread(0x80, hwportio::kSizeByte), 0u) << row.what;
  }
  EXPECT_FALSE(is_ppdev_device("/dev/null"));
  EXPECT_FALSE(is_ppdev_device((dir / "plain").string()));
}

TEST(PortIo, ParallelStatusCheck) {
  struct Row {
    const char* what;
    bool started;
    std::uint8_t status;
    bool opens;
  };
  // Taken row by row, opening needs a started layer, a status other than 0xFF and bit 7 set. The
  // remaining bits do not matter: 0x80 and 0xDF both open, while 0x5F and 0x20 do not.
  const Row rows[] = {
      {"layer not started", false, 0xDF, false},
      {"no port", true, 0xFF, false},
      {"busy: bit 7 clear", true, 0x5F, false},
      {"busy with paper out", true, 0x20, false},
      {"not busy", true, 0x80, true},
      {"not busy, ack and select", true, 0xDF, true},
  };
  for (const Row& row : rows) EXPECT_EQ(parallel_status_allows_open(row.started, row.status), row.opens) << row.what;
}

}  // namespace
}  // namespace lbl
