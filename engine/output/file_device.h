#pragma once
// FILE output: the command stream written into a file exactly as it would go
// to the printer.

#include <string>

#include "output/channel_device.h"

namespace lbl {

// Creates or truncates the file for binary reading and writing ("w+b").
DeviceOpen open_file_device(const std::string& file_name);

}  // namespace lbl
