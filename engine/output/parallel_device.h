#pragma once
// LPT1 and LPT2: the device that ports.ini maps to the port.
//
// A ppdev device has a status register: it is read through the port access
// layer first, and the port opens only when the layer is started, the status
// is not 0xFF (no port) and bit 7 (not busy) is set. The port is then claimed
// for the whole job.
//
// Any other device (/dev/usb/lp0, /dev/lp0) has no status register: the check
// is skipped and the existing device is opened for writing.
//
// Write primitive: write(2) on the descriptor, repeated until the whole
// string is taken; for ppdev this is the driver's compatibility-mode
// transfer with its own handshaking. A write that takes nothing, or fails,
// ends the string and reports how many bytes went out.

#include <array>
#include <cstdint>
#include <string>

#include "output/channel_device.h"

namespace lbl {

// The status check of a ppdev port.
bool parallel_status_allows_open(bool port_access_started, std::uint8_t status);

// lpt: 0 for LPT1, 1 for LPT2; devices: the devices of LPT1 and LPT2.
DeviceOpen open_parallel_device(int lpt, const std::array<std::string, 2>& devices);

}  // namespace lbl
