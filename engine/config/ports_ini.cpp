/*
 * Turns port numbers into names and device paths. port_device reads ports.ini from the suite
 * directory and hands its text to port_device_from_text, which starts from the port's default
 * device and replaces it with each matching NAME=device line; a relative result is then resolved
 * against the suite directory.
 */
#include "config/ports_ini.h"

#include <fstream>
#include <iterator>

#include "base/file_io.h"
#include "config/header_fields.h"
#include "text/text_util.h"

namespace lbl {

namespace {

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only ASCII letters are folded to upper case; other bytes must match exactly.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

std::string_view trim(std::string_view text) {
  // Stripping '\r' lets lines ending in CRLF compare like plain ones.
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string_view port_name(int port) {
  switch (port) {
    case kPortCom1: return "COM1";
    case kPortCom2: return "COM2";
    case kPortLpt1: return "LPT1";
    case kPortLpt2: return "LPT2";
    case kPortFile: return "FILE";
    case kPortLocalLan: return "LOCAL LAN";
    default: return {};
  }
}

std::string default_port_device(int port) {
  switch (port) {
    case kPortCom1: return "/dev/ttyS0";
    case kPortCom2: return "/dev/ttyS1";
    case kPortLpt1: return "/dev/parport0";
    case kPortLpt2: return "/dev/parport1";
    default: return {};
  }
}

std::string port_device_from_text(std::string_view text, int port) {
  std::string device = default_port_device(port);
  // Ports without a default (FILE, LOCAL LAN, the driver) return empty without reading the text.
  if (device.empty()) return device;
  const std::string_view name = port_name(port);
  for_each_line(text, [&](std::string_view line) {
    std::string_view entry = trim(line);
    if (entry.empty() || entry[0] == ';' || entry[0] == '#' || entry[0] == '[') return;
    std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) return;
    if (!same_name(trim(entry.substr(0, equals)), name)) return;
    std::string_view value = trim(entry.substr(equals + 1));
    // Later matching lines override earlier ones; an empty value keeps the device found so far.
    if (!value.empty()) device = std::string(value);
  });
  return device;
}

std::string port_device(const std::filesystem::path& suite_directory, int port) {
  Result<std::string> file = read_file(suite_directory / kPortsIniName);
  // A missing or unreadable file acts as an empty one, leaving the defaults.
  const std::string text = file ? std::move(*file) : std::string();
  std::string device = port_device_from_text(text, port);
  if (device.empty() || std::filesystem::path(device).is_absolute()) return device;
  std::error_code ec;
  std::filesystem::path resolved = std::filesystem::absolute(suite_directory / device, ec);
  // A relative device is joined to the suite directory and normalized: "lp" under /opt/s becomes
  // /opt/s/lp; if absolute() fails, the device is returned unchanged.
  return ec ? device : resolved.lexically_normal().string();
}

}  // namespace lbl
