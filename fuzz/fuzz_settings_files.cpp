// The small settings files of the suite directory: ports.ini, com_port.set
// and LocalPrn.ini, read from any bytes.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/ports_ini.h"
#include "config/user_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int port = -1; port <= 6; ++port) lbl::port_device_from_text(bytes, port);
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("fuzz-settings-" + std::to_string(getpid()));
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(size));
  lbl::read_serial_settings(file);
  lbl::read_local_printer(file);
  return 0;
}
