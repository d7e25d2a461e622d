#pragma once
// What a print job needs from outside the engine: the channel, the FILE save
// dialog, the warnings, the clock and the renderer. The programs use the
// defaults; tests replace them.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "date_time.h"
#include "job_channel.h"
#include "languages/bitmap.h"
#include "message_boxes.h"

class QWidget;

namespace lbl {

struct JobEnvironment {
  std::function<JobChannelOpen(const JobChannelRequest&)> open_channel = open_job_channel;
  // FILE output: the file to write, none when the user cancels.
  std::function<std::optional<std::string>(QWidget* parent, const std::filesystem::path& program_directory,
                                           int language_offset)>
      ask_output_file;
  WarningSink warn = warn_with_beep;
  Clock clock = system_clock();
  ObjectRenderer render;
  // Milliseconds between status queries of a busy printer.
  int status_wait_ms = 5000;

  JobEnvironment();
};

}  // namespace lbl
