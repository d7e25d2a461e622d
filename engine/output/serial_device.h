#pragma once
// COM1 and COM2: a serial device (from ports.ini) driven through QSerialPort.
//
// What the port is set to, as near to the printer's expectations as the
// platform allows:
// - baud rate, data bits, parity and stop bits from com_port.set;
// - RTS/CTS hardware flow control (CTS holds our output, the kernel drives RTS)
//   and XON/XOFF output flow control (a received XOFF holds our output);
// - DSR has no flow control of its own on this platform: it is checked by
//   the ready test, at open and before every status query;
// - DTR and RTS are raised at open, both queues are purged.
//
// Writes are made directly on the port's descriptor, without the port
// object's own buffer: every byte that the kernel takes is on its way, and a
// byte that cannot be handed over within the byte time-out (500 ms plus
// 50 ms per byte, counted per byte) ends the string. The write then reports
// how many bytes went out and the remaining bytes of that string are
// dropped, never sent later by surprise.

#include <string>

#include "config/user_settings.h"
#include "output/channel_device.h"

namespace lbl {

// Time allowed to hand one byte to the device.
constexpr int kSerialByteTimeoutMs = 500 + 50;

// The ready test: output is held when CTS or DSR is low. A device that cannot
// report its modem lines (a pseudo-terminal, many USB adapters) holds nothing.
bool serial_output_held(bool lines_known, bool cts, bool dsr);

// Opens and configures the device: exclusive, existing device only. Fails
// when the device cannot be opened or configured, or when the printer holds
// the output (switched off, not ready).
DeviceOpen open_serial_device(const std::string& device, const SerialSettings& settings);

}  // namespace lbl
