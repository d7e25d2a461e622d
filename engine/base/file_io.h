#pragma once
// Reading and saving whole files, for every reader and writer of the system.
// Readers never throw and never take a directory for a file; saves replace a
// file atomically, write the file a symbolic link names, and write devices
// and pipes in place instead of replacing them.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/unique_fd.h"

namespace lbl {

// The bytes of a file, at most max_bytes (the rest is not read). A failure
// names the file and gives the operating system's reason ("Is a directory").
Result<std::string> read_file(const std::filesystem::path& path,
                              std::size_t max_bytes = std::numeric_limits<std::size_t>::max());

// Writes bytes as the whole content of path. A regular file (or a new one) is
// written beside it and renamed over it, so that a failure leaves the old
// content whole; a symbolic link is followed to the file it names; a device
// or a pipe is written in place. A full disk or any other failure is reported
// with the operating system's reason.
Status save_file(const std::filesystem::path& path, std::string_view bytes);

// A save of a regular file (or a new one) written piece by piece, by the
// rules of save_file: the pieces go to a temporary file beside it as they
// come, and commit() renames it over the file. Until then the old content
// stays whole; a save never committed leaves no trace.
class StagedSave {
 public:
  StagedSave() = default;
  ~StagedSave();
  StagedSave(const StagedSave&) = delete;
  StagedSave& operator=(const StagedSave&) = delete;

  // False for a directory, a device or a pipe, and when the temporary file
  // cannot be made: save_file then writes the file and says why it failed.
  bool open(const std::filesystem::path& path);
  // A failure is kept and reported by commit().
  void write(std::string_view bytes);
  // Renames the temporary file over the file, or gives the operating
  // system's reason for the first failure. Nothing to do after a failed open.
  Status commit();

 private:
  friend Status save_file(const std::filesystem::path& path, std::string_view bytes);
  static constexpr std::size_t kGather = 256 * 1024;
  Status open_target(const std::filesystem::path& target, unsigned mode);
  bool flush();

  UniqueFd fd_;
  std::filesystem::path target_, temporary_;
  std::string pending_;
  int error_ = 0;
};

// Whether two paths name the same file (device and inode); false when either
// does not exist.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace lbl
