/*
 * Opens a job's output by turning a JobChannelRequest into a ChannelRequest, reading the serial
 * settings and, for LOCAL LAN, the printer entry from files in the program directory. A FILE
 * output that is the same file as one of the job's inputs is refused before anything is opened,
 * because opening the file would truncate it. OutputChannelJob wraps one OutputChannel, forwards
 * each call to it, and turns a WriteFailure into its one-line description. Whether the open
 * succeeds or fails, the result carries the channel's name for the message.
 */
#include "output/job_channel.h"

#include "base/file_io.h"
#include "config/ports_ini.h"
#include "config/user_settings.h"
#include "model/label_model.h"
#include "output/output_channel.h"

namespace lbl {

namespace {

class OutputChannelJob : public JobChannel {
 public:
  bool open(const ChannelRequest& request) { return channel_.open(request); }
  const std::string& name() const { return channel_.name(); }
  const std::string& open_failure_detail() const { return channel_.open_failure_detail(); }
  bool write_text(std::string_view text) override { return channel_.write_text(text); }
  bool write_byte(std::uint8_t byte) override { return channel_.write_byte(byte); }
  int read_byte() override { return channel_.read_byte(); }
  int bytes_waiting() override { return channel_.bytes_waiting(); }
  bool wait_for_input(int ms) override { return channel_.wait_for_input(ms); }
  bool close() override { return channel_.close(); }
  // The failure is moved out of the channel, so a second call returns nothing until another write
  // fails.
  std::optional<std::string> take_write_failure() override {
    std::optional<WriteFailure> failure = channel_.take_write_failure();
    if (!failure) return std::nullopt;
    return failure->describe();
  }

 private:
  OutputChannel channel_;
};

}  // namespace

std::string job_port_name(int port) { return std::string(port_name(port)); }

JobChannelOpen open_job_channel(const JobChannelRequest& request) {
  ChannelRequest channel_request;
  channel_request.port = request.port;
  channel_request.file_name = request.file_name;
  channel_request.suite_directory = request.program_directory;
  // The serial settings are read for every port; OutputChannel::open uses them only for COM1 and
  // COM2.
  channel_request.serial = read_serial_settings(request.program_directory / "com_port.set");
  if (request.port == kPortLocalLan) {
    // A printer entry given in the request takes precedence; only an empty one falls back to
    // LocalPrn.ini.
    channel_request.printer_entry = request.printer_entry.empty()
                                        ? read_local_printer(request.program_directory / "LocalPrn.ini")
                                        : request.printer_entry;
    channel_request.document_suffix = request.document_suffix;
  }
  JobChannelOpen result;
  if (request.port == kPortFile) {
    for (const std::filesystem::path& input : request.inputs) {
      // Compared by same_file rather than by path text, so a relative and an absolute path to the
      // same file still match.
      if (!same_file(request.file_name, input)) continue;
      result.name = request.file_name;
      result.reason = "it is " + input.string() + ", which this job reads";
      return result;
    }
  }
  auto channel = std::make_unique<OutputChannelJob>();
  const bool opened = channel->open(channel_request);
  // The name is taken even after a failed open, since OutputChannel::open sets it before trying
  // the device.
  result.name = channel->name();
  if (opened)
    result.channel = std::move(channel);
  else
    result.reason = channel->open_failure_detail();
  return result;
}

}  // namespace lbl
