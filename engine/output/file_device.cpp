#include "output/file_device.h"

#include "output/fd_device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lbl {

namespace {

constexpr std::size_t kFileBufferBytes = 1 << 18;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

class FileDevice final : public ChannelDevice {
 public:
  explicit FileDevice(FileHandle file) : file_(std::move(file)) {}

  DeviceWrite write(std::string_view bytes) override {
    DeviceWrite result;
    if (!file_) return {0, "the file is closed"};
    // One job writes to the file from one thread: no stream lock per command.
    result.written = fwrite_unlocked(bytes.data(), 1, bytes.size(), file_.get());
    if (result.written != bytes.size()) result.error = std::strerror(errno);
    return result;
  }

  // A full disk often shows only when the buffer is flushed: closing reports it.
  std::string finish() override {
    if (!file_) return {};
    std::FILE* f = file_.release();
    bool flushed = std::fflush(f) == 0;
    int flush_errno = errno;
    bool closed = std::fclose(f) == 0;
    if (!flushed) return std::strerror(flush_errno);
    if (!closed) return std::strerror(errno);
    return {};
  }

 private:
  FileHandle file_;
};

}  // namespace

DeviceOpen open_file_device(const std::string& file_name) {
  if (file_name.empty()) return device_failure("no file name");
  struct stat st {};
  if (::stat(file_name.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) {
    // A pipe takes the job only while something reads it: without a reader
    // the open fails instead of the bytes vanishing into the pipe.
    const int fd = ::open(file_name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return device_failure(errno == ENXIO ? "nothing reads this pipe" : std::strerror(errno));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Written without a buffer: a job stopped while the reader takes nothing
    // has nothing left to flush when it closes.
    return std::make_unique<FdDevice>(UniqueFd(fd));
  }
  FileHandle file(std::fopen(file_name.c_str(), "w+b"));
  if (!file) return device_failure(std::strerror(errno));
  // Large writes: a job of a million labels is a few hundred megabytes.
  std::setvbuf(file.get(), nullptr, _IOFBF, kFileBufferBytes);
  return std::make_unique<FileDevice>(std::move(file));
}

}  // namespace lbl
