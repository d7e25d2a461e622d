#pragma once
// The channel a print job writes to, behind one small interface so that the
// job runner window and jobprint can be given another one in tests. The
// programs use the engine's output channel for the label's port.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "output/output_sink.h"

namespace lbl {

class JobChannel : public OutputSink {
 public:
  // Finishes the output; false when its end could not be delivered (a file
  // that could not be flushed, a spooler document that could not be ended).
  virtual bool close() = 0;
  // A write that could not be completed during the job, described in one
  // line; none when every write went out. Cleared by the call.
  virtual std::optional<std::string> take_write_failure() { return std::nullopt; }
};

// The channel of a job printed through the printer driver: the driver takes
// the pages, nothing is written here.
class NullJobChannel : public JobChannel {
 public:
  bool write_text(std::string_view) override { return true; }
  bool write_byte(std::uint8_t) override { return true; }
  bool close() override { return true; }
};

struct JobChannelRequest {
  int port = 4;                                   // LabelHeader.port
  std::string file_name;                          // FILE: the chosen file
  std::filesystem::path program_directory = ".";  // ports.ini, com_port.set, LocalPrn.ini
  std::string document_suffix;                    // LOCAL LAN: text 215 after the printer name
  std::string printer_entry;  // LOCAL LAN: the queue; empty: the one LocalPrn.ini names, else the default
  // The files the job reads (label, records, configuration): a FILE output
  // that is one of them, by device and inode, is refused.
  std::vector<std::filesystem::path> inputs;
};

struct JobChannelOpen {
  std::unique_ptr<JobChannel> channel;  // none when the open failed
  std::string name;                     // the channel's name for message 214
  std::string reason{};                 // why the open failed, for after the message
};

// The label's port through the engine's output channel: COM ports with the
// settings of com_port.set and the devices of ports.ini, LPT ports, FILE,
// and LOCAL LAN with the printer named in LocalPrn.ini (else the default).
JobChannelOpen open_job_channel(const JobChannelRequest& request);

// "COM1", "COM2", "LPT1", "LPT2", "FILE", "LOCAL LAN"; empty for other ports.
std::string job_port_name(int port);

}  // namespace lbl
