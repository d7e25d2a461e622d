#pragma once
// One parallel port reached through the Linux ppdev driver (/dev/parportN).
// Registers can be read and written, and bytes transferred, only while the
// port is claimed; the claim is released when the object goes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/unique_fd.h"

namespace lbl {

enum class ParallelRegister { Data = 0, Status = 1, Control = 2 };

// True when path is a ppdev character device (major number 99).
bool is_ppdev_device(const std::string& path);

class PpdevPort {
 public:
  // Opens the device for reading and writing; not claimed yet. The failure
  // names the device and the operating system's reason.
  static Result<std::unique_ptr<PpdevPort>> open(const std::string& path);
  ~PpdevPort();

  bool claim();
  void release();
  bool claimed() const { return claimed_; }

  // Register access; only while claimed.
  std::optional<std::uint8_t> read(ParallelRegister reg) const;
  bool write(ParallelRegister reg, std::uint8_t value) const;

  // The descriptor, for data transfers while claimed.
  int fd() const { return fd_.get(); }

 private:
  explicit PpdevPort(UniqueFd fd) : fd_(std::move(fd)) {}
  UniqueFd fd_;
  bool claimed_ = false;
};

}  // namespace lbl
