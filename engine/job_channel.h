#pragma once
// The channel a print job writes to, behind one small interface so that the
// job runner window and jobprint do not depend on how each port is reached.
// FILE output is written here; the other ports go through the output
// channels of the engine once they are part of the build.

#include <filesystem>
#include <memory>
#include <string>

#include "output_sink.h"

namespace lbl {

class JobChannel : public OutputSink {
 public:
  // Finishes the output; false when its end could not be delivered (a file
  // that could not be flushed).
  virtual bool close() = 0;
};

struct JobChannelRequest {
  int port = 4;                           // LabelHeader.port
  std::string file_name;                  // FILE: the chosen file
  std::filesystem::path program_directory = ".";
};

struct JobChannelOpen {
  std::unique_ptr<JobChannel> channel;  // none when the open failed
  std::string name;                     // the channel's name for message 214
};

JobChannelOpen open_job_channel(const JobChannelRequest& request);

// "COM1", "COM2", "LPT1", "LPT2", "FILE", "LOCAL LAN".
std::string job_port_name(int port);

}  // namespace lbl
