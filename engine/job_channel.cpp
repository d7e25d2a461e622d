/*
 * Opens the output channel for a print job's port. Only the FILE port yields a channel: a
 * FileChannel that writes to the named file. Other ports return only their name with no channel,
 * which callers see as a failed open.
 */
#include "job_channel.h"

#include <cstdio>

#include "label_model.h"

namespace lbl {

namespace {

// Commands written to a file exactly as they would go to the printer.
class FileChannel : public JobChannel {
 public:
  explicit FileChannel(std::FILE* file) : file_(file) {}
  ~FileChannel() override { close(); }
  bool write_text(std::string_view text) override {
    // A write counts only when every byte went out; after close, file_ is null and every write
    // returns false.
    return file_ && std::fwrite(text.data(), 1, text.size(), file_) == text.size();
  }
  bool write_byte(std::uint8_t byte) override { return file_ && std::fputc(byte, file_) != EOF; }
  bool close() override {
    if (!file_) return true;
    // Flush and close results are combined, so either error makes close false. Clearing file_
    // makes a second close, and the destructor's close, return true without touching the file.
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    return ok;
  }

 private:
  std::FILE* file_;
};

}  // namespace

std::string job_port_name(int port) {
  switch (port) {
    case kPortCom1: return "COM1";
    case kPortCom2: return "COM2";
    case kPortLpt1: return "LPT1";
    case kPortLpt2: return "LPT2";
    case kPortFile: return "FILE";
    case kPortLocalLan: return "LOCAL LAN";
    default: return {};
  }
}

JobChannelOpen open_job_channel(const JobChannelRequest& request) {
  JobChannelOpen result;
  if (request.port == kPortFile) {
    result.name = request.file_name;
    // An empty file name gives no channel and an empty name.
    if (request.file_name.empty()) return result;
    // "w+b" creates the file or empties an existing one, and writes bytes unchanged.
    std::FILE* file = std::fopen(request.file_name.c_str(), "w+b");
    if (file) result.channel = std::make_unique<FileChannel>(file);
    return result;
  }
  // Serial, parallel and spooler ports are not reachable from this build yet.
  result.name = job_port_name(request.port);
  return result;
}

}  // namespace lbl
