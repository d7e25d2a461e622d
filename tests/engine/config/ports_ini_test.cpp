/*
 * Checks how ports are named and mapped to device paths. port_name gives each port constant its
 * name. port_device_from_text picks a device for a port from ini-style text and falls back to a
 * default for each serial or parallel port, and port_device does the same with ports.ini in a
 * given directory.
 */
#include "config/ports_ini.h"

#include <gtest/gtest.h>

#include "model/label_model.h"
#include "tests/engine/test_support.h"

namespace lbl {
namespace {

TEST(PortsIni, NamesOfThePorts) {
  const std::pair<int, const char*> names[] = {
      {kPortCom1, "COM1"}, {kPortCom2, "COM2"},          {kPortLpt1, "LPT1"}, {kPortLpt2, "LPT2"},
      {kPortFile, "FILE"}, {kPortLocalLan, "LOCAL LAN"}, {kPortDriver, ""},   {6, ""}};
  // The driver port and any unknown number, here 6, have an empty name.
  for (auto [port, name] : names) EXPECT_EQ(port_name(port), name) << port;
}

TEST(PortsIni, DevicesFromTheText) {
  struct Row {
    const char* what;
    const char* text;
    int port;
    const char* device;
  };
  // Names match regardless of case, with blanks trimmed around key and value; section headers and
  // lines starting with ';' or '#' are skipped, and a later line overrides an earlier one. An
  // empty value keeps the default, and only the whole name matches, so neither COM10 nor COM sets
  // COM1.
  const Row rows[] = {
      {"empty file: default COM1", "", kPortCom1, "/dev/ttyS0"},
      {"empty file: default COM2", "", kPortCom2, "/dev/ttyS1"},
      {"empty file: default LPT1", "", kPortLpt1, "/dev/parport0"},
      {"empty file: default LPT2", "", kPortLpt2, "/dev/parport1"},
      {"named", "COM1=/dev/ttyUSB0\n", kPortCom1, "/dev/ttyUSB0"},
      {"other port named only", "COM1=/dev/ttyUSB0\n", kPortCom2, "/dev/ttyS1"},
      {"case and blanks", "  lpt1 = /dev/usb/lp0 \r\n", kPortLpt1, "/dev/usb/lp0"},
      {"section and comments", "[ports]\n; COM2=/dev/no\n# COM2=/dev/no\nCOM2=/dev/ttyACM0", kPortCom2, "/dev/ttyACM0"},
      {"empty value keeps the default", "LPT2=\n", kPortLpt2, "/dev/parport1"},
      {"last entry wins", "COM1=/dev/a\nCOM1=/dev/b\n", kPortCom1, "/dev/b"},
      {"prefix of a name is not the name", "COM10=/dev/x\nCOM=/dev/y\n", kPortCom1, "/dev/ttyS0"},
      {"FILE has no device", "FILE=/tmp/x\n", kPortFile, ""},
  };
  for (const Row& row : rows) EXPECT_EQ(port_device_from_text(row.text, row.port), row.device) << row.what;
}

TEST(PortsIni, ReadFromTheSuiteDirectory) {
  test::TempDir dir;
  // With no ports.ini in the directory, the defaults apply.
  EXPECT_EQ(port_device(dir.path(), kPortCom1), "/dev/ttyS0");
  test::write_bytes(dir / "ports.ini", "COM1=/dev/ttyUSB3\r\nLPT1=/dev/usb/lp1\r\nCOM2=./ttyPRN\r\n");
  EXPECT_EQ(port_device(dir.path(), kPortCom1), "/dev/ttyUSB3");
  EXPECT_EQ(port_device(dir.path(), kPortLpt1), "/dev/usb/lp1");
  // A relative device path is joined to the directory, and the "./" is dropped from the result.
  EXPECT_EQ(port_device(dir.path(), kPortCom2), (dir / "ttyPRN").string()) << "relative: in the suite directory";
}

}  // namespace
}  // namespace lbl
