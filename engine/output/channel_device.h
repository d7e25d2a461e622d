#pragma once
// One open output device behind an OutputChannel: a serial port, a parallel
// port device, a file or a spooler job. Each kind lives in its own file and
// is created only by its open function; a device object is always open.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

namespace lbl {

struct DeviceWrite {
  std::size_t written = 0;  // bytes the device took, from the start of the string
  std::string error;        // empty when every byte was taken
  bool ok() const { return error.empty(); }
};

class ChannelDevice {
 public:
  virtual ~ChannelDevice() = default;
  ChannelDevice() = default;
  ChannelDevice(const ChannelDevice&) = delete;
  ChannelDevice& operator=(const ChannelDevice&) = delete;

  // Hands the bytes to the device in order; stops at the first byte that
  // cannot be delivered.
  virtual DeviceWrite write(std::string_view bytes) = 0;
  // Ends the output (flushes, finishes the job); the device is closed when it
  // is destroyed. Empty on success, else the reason.
  virtual std::string finish() { return {}; }

  // Status replies: only a serial port has them.
  virtual int read_byte() { return -1; }
  virtual int bytes_waiting() { return 0; }
  // Waits up to ms for status bytes to arrive; false when none came.
  virtual bool wait_for_input(int ms) {
    (void)ms;
    return false;
  }
  virtual bool ready() { return true; }
};

// What an open function gives: the device, or the reason it could not be opened.
using DeviceOpen = Result<std::unique_ptr<ChannelDevice>>;
inline Failure device_failure(std::string reason) { return Failure{0, {}, std::move(reason)}; }

}  // namespace lbl
