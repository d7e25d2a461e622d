/*
 * Wraps one ppdev character device: open() returns an unclaimed port, claim() and release()
 * bracket register access, and read() and write() each issue one ioctl that is refused while the
 * port is unclaimed. The claimed_ flag is the only state these calls share.
 */
#include "output/ppdev_port.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>

namespace lbl {

namespace {
constexpr unsigned kPpdevMajor = 99;
}

bool is_ppdev_device(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a ppdev node counts as one; a missing path fails the
  // stat and gives false.
  return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) == kPpdevMajor;
}

Result<std::unique_ptr<PpdevPort>> PpdevPort::open(const std::string& path) {
  UniqueFd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  if (!fd) return Failure{0, path, std::strerror(errno)};
  return std::unique_ptr<PpdevPort>(new PpdevPort(std::move(fd)));
}

PpdevPort::~PpdevPort() { release(); }

bool PpdevPort::claim() {
  // A repeated claim issues no ioctl and returns true; a failed PPCLAIM leaves claimed_ false, so
  // the next call tries again.
  if (!claimed_) claimed_ = ::ioctl(fd_.get(), PPCLAIM) == 0;
  return claimed_;
}

void PpdevPort::release() {
  if (claimed_) ::ioctl(fd_.get(), PPRELEASE);
  claimed_ = false;
}

std::optional<std::uint8_t> PpdevPort::read(ParallelRegister reg) const {
  if (!claimed_) return std::nullopt;
  unsigned char value = 0;
  unsigned long request = reg == ParallelRegister::Data     ? PPRDATA
                          : reg == ParallelRegister::Status ? PPRSTATUS
                                                            : PPRCONTROL;
  if (::ioctl(fd_.get(), request, &value) != 0) return std::nullopt;
  return value;
}

bool PpdevPort::write(ParallelRegister reg, std::uint8_t value) const {
  // The status register is read-only here: a write to it returns false without any ioctl.
  if (!claimed_ || reg == ParallelRegister::Status) return false;
  unsigned char v = value;
  return ::ioctl(fd_.get(), reg == ParallelRegister::Data ? PPWDATA : PPWCONTROL, &v) == 0;
}

}  // namespace lbl
