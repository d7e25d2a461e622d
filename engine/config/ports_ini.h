#pragma once
// ports.ini in the suite directory maps the port names COM1, COM2, LPT1 and
// LPT2 to devices, one "NAME=device" per line:
//
//   COM1=/dev/ttyUSB0
//   LPT1=/dev/usb/lp0
//
// Names are matched without regard to case, blanks around the name and the
// device are ignored, and lines starting with ";" or "#" and "[section]" lines
// are skipped. A port that the file does not name (or names with an empty
// device) uses its default: /dev/ttyS0, /dev/ttyS1, /dev/parport0,
// /dev/parport1.

#include <filesystem>
#include <string>
#include <string_view>

namespace lbl {

constexpr const char* kPortsIniName = "ports.ini";

// "COM1", "COM2", "LPT1", "LPT2", "FILE", "LOCAL LAN" for the port numbers 0 to 5;
// empty for any other number.
std::string_view port_name(int port);

std::string default_port_device(int port);

// The device of a COM or LPT port from the ports.ini text; the default when
// the text does not name it. Empty for the other ports.
std::string port_device_from_text(std::string_view ports_ini_text, int port);

// The same from suite_directory/ports.ini (a missing file names nothing); a
// relative device is taken from the suite directory.
std::string port_device(const std::filesystem::path& suite_directory, int port);

}  // namespace lbl
