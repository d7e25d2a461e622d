#pragma once
// The output channel of a print job: the command stream of the generators
// goes to the port chosen in LabelHeader.port (COM1, COM2, LPT1, LPT2, FILE,
// LOCAL LAN). One channel is open for the whole job.
//
// Failures:
// - An open that fails leaves the channel closed (nothing half-open) and
//   keeps the name for message 214: the port name, the file name or the
//   queue name; open_failure_detail() says why.
// - A write that cannot complete ends the current string. The channel stays
//   open (a later string may go through again, as the printer expects) and
//   keeps the failure until take_write_failure() collects it, so that the job
//   runner can tell the user; the generators may ignore the results.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/user_settings.h"
#include "i18n/string_ids.h"
#include "model/label_model.h"
#include "output/channel_device.h"
#include "output/output_sink.h"

namespace lbl {

class StringTable;

struct ChannelRequest {
  int port = kPortFile;                         // Port: 0 COM1 … 5 LOCAL LAN
  SerialSettings serial;                        // COM ports: from com_port.set
  std::string file_name;                        // FILE: the chosen file
  std::string printer_entry;                    // LOCAL LAN: first line of LocalPrn.ini; empty = default queue
  std::string document_suffix;                  // LOCAL LAN: text 215
  std::filesystem::path suite_directory = ".";  // where ports.ini is read
};

struct WriteFailure {
  std::string channel;        // port, file or queue name
  std::size_t written = 0;    // bytes of the string that went out
  std::size_t requested = 0;  // bytes of the string
  std::string reason;
  // One line for the runner's status line, for example
  // "COM1: write time-out after 12 of 40 bytes".
  std::string describe() const;
};

// The generators and the job runner see the channel as their OutputSink.
class OutputChannel final : public OutputSink {
 public:
  OutputChannel();
  ~OutputChannel() override;
  OutputChannel(const OutputChannel&) = delete;
  OutputChannel& operator=(const OutputChannel&) = delete;

  // Closes a channel that is still open, then opens the requested one. Call
  // close() first to learn whether the earlier output ended well.
  bool open(const ChannelRequest& request);
  bool is_open() const { return device_ != nullptr; }
  int port() const { return port_; }
  // Name of the channel as message 214 shows it (set by open, also on failure).
  const std::string& name() const { return name_; }
  const std::string& open_failure_detail() const { return open_failure_; }

  // The whole string, in order; false when it could not all be delivered.
  bool write_text(std::string_view text) override;
  bool write_byte(std::uint8_t byte) override;
  // Finishes and closes. False when the end of the output failed (a file
  // that could not be flushed, a spooler document that could not be
  // finished); that is also kept as a write failure.
  bool close();

  // Status replies of a serial printer. The other ports have none: -1, 0,
  // nothing to wait for, and always ready. A closed channel is never ready.
  int read_byte() override;
  int bytes_waiting() override;
  bool wait_for_input(int ms) override;
  bool ready();

  bool has_write_failure() const { return write_failure_.has_value(); }
  // The last write failure since open or since the last call; cleared.
  std::optional<WriteFailure> take_write_failure();

 private:
  bool fail_open(std::string detail);
  bool deliver(std::string_view bytes);

  std::unique_ptr<ChannelDevice> device_;
  int port_ = -1;
  std::string name_;
  std::string open_failure_;
  std::optional<WriteFailure> write_failure_;
};

// Message 214 for a channel whose open failed.
QString channel_open_failure_message(const StringTable& strings, const OutputChannel& channel);

}  // namespace lbl
