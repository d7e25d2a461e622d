/*
 * Implements whole-file reads and saves over POSIX calls. read_file reads in 64 KiB chunks up to a
 * cap. save_file first resolves symbolic links through save_target, then writes devices and pipes
 * in place and sends regular or new files through StagedSave. open_target creates a uniquely named
 * temporary file beside the target, write gathers small pieces in pending_, and commit flushes,
 * syncs, closes and renames the temporary over the target. The first write error is held in error_
 * and reported by commit, and a StagedSave destroyed before commit removes its temporary file.
 */
#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "base/unique_fd.h"

namespace lbl {

namespace fs = std::filesystem;

namespace {

// Closes now and says whether the close went well (a full disk may only show
// here).
bool close_reporting(UniqueFd& fd) { return ::close(fd.release()) == 0; }

// Reads errno at the moment of the call, so it must run before anything else can change errno. The
// message number is 0 and the path is the argument.
Failure system_failure(const fs::path& path) { return Failure{0, path.string(), std::strerror(errno)}; }

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that takes nothing for a nonempty request is treated as a full disk, so the loop
    // cannot spin forever.
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The place a save writes: the file a symbolic link names (resolved through
// every link), else the path itself.
fs::path save_target(const fs::path& path) {
  std::error_code ec;
  fs::path target = path;
  // Follow links one at a time, relative links from the link's directory.
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
    fs::path next = fs::read_symlink(target, ec);
    if (ec) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

}  // namespace

Result<std::string> read_file(const fs::path& path, std::size_t max_bytes) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return system_failure(path);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return system_failure(path);
  if (S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return system_failure(path);
  }
  std::string bytes;
  // Only a regular file's size is meaningful here, and the reserve is capped at max_bytes.
  if (S_ISREG(st.st_mode))
    bytes.reserve(
        static_cast<std::size_t>(std::min<unsigned long long>(static_cast<unsigned long long>(st.st_size), max_bytes)));
  char buffer[65536];
  // Reads until end of file or until max_bytes is reached, retrying after interrupted reads.
  while (bytes.size() < max_bytes) {
    const std::size_t want = std::min(sizeof buffer, max_bytes - bytes.size());
    const ssize_t n = ::read(fd.get(), buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return system_failure(path);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

Status save_file(const fs::path& path, std::string_view bytes) {
  const fs::path target = save_target(path);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return system_failure(target);
  }
  if (exists && !S_ISREG(st.st_mode)) {
    // A device or a pipe: written in place, never replaced.
    UniqueFd fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0 && errno == ENXIO) return Failure{0, target.string(), "nothing reads this pipe"};
    if (fd.get() < 0) return system_failure(target);
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    if (!write_all(fd.get(), bytes) || !close_reporting(fd)) return system_failure(target);
    return done();
  }
  // A regular file or a new one: a temporary file beside it, renamed over it.
  StagedSave save;
  // The temporary file gets the existing file's permission bits, so the renamed file keeps them. A
  // new file asks for 0666, which the process umask then reduces.
  if (Status opened = save.open_target(target, exists ? (st.st_mode & 07777) : 0666); !opened) return opened;
  save.write(bytes);
  return save.commit();
}

StagedSave::~StagedSave() {
  if (fd_) {
    // Closes the descriptor before removing the temporary, so a save that was never committed
    // leaves no file behind.
    fd_.reset();
    ::unlink(temporary_.c_str());
  }
}

bool StagedSave::open(const fs::path& path) {
  const fs::path target = save_target(path);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  // An existing directory, device or pipe gives false, so the caller can choose another way to
  // write.
  if (exists && !S_ISREG(st.st_mode)) return false;
  return bool(open_target(target, exists ? (st.st_mode & 07777) : 0666));
}

Status StagedSave::open_target(const fs::path& target, unsigned mode) {
  std::random_device random;
  target_ = target;
  // The temporary file sits in the target's own directory, so the rename stays on one file system.
  // O_EXCL makes a name clash fail instead of overwriting another file.
  temporary_ = target.parent_path() / (".~" + target.filename().string() + "." + std::to_string(random()) + ".tmp");
  fd_ = UniqueFd(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  if (!fd_) return system_failure(target_);
  return done();
}

void StagedSave::write(std::string_view bytes) {
  if (!fd_ || error_) return;
  // Small pieces gather in memory; a large one goes straight through.
  if (pending_.size() + bytes.size() > kGather && !flush()) return;
  if (bytes.size() >= kGather) {
    if (!write_all(fd_.get(), bytes)) error_ = errno;
    return;
  }
  pending_.append(bytes);
}

bool StagedSave::flush() {
  if (!pending_.empty() && !write_all(fd_.get(), pending_)) {
    error_ = errno;
    return false;
  }
  pending_.clear();
  return true;
}

Status StagedSave::commit() {
  if (!fd_) return done();
  if (!error_) flush();
  // fsync runs before the rename, so the new content is on disk before it replaces the old. A
  // failure to close can be the first sign of a full disk.
  if (error_ || ::fsync(fd_.get()) != 0 || !close_reporting(fd_)) {
    if (error_) errno = error_;
    Failure failure = system_failure(target_);
    // Releases the descriptor if it is still held, then removes the temporary file, leaving the
    // old content whole.
    fd_.reset();
    ::unlink(temporary_.c_str());
    return failure;
  }
  // The descriptor is already closed here. On a failed rename, only the temporary file is removed.
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    Failure failure = system_failure(target_);
    ::unlink(temporary_.c_str());
    return failure;
  }
  return done();
}

bool same_file(const fs::path& a, const fs::path& b) {
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  // Two paths name the same file when both device and inode match, so hard links and symbolic
  // links to one file compare equal.
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace lbl
