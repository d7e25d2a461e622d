#pragma once
// What a print job needs from outside the engine: the channel, the FILE save
// dialog, the warnings, the clock and the driver's printer. The programs use the
// defaults; tests replace them.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "dialogs/common/message_boxes.h"
#include "driverprint/driver_printer.h"
#include "output/job_channel.h"
#include "values/date_time.h"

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
  // Printer types printed through the printer driver: the queue (empty: the
  // default one), or a PDF file instead.
  DriverPrinterSettings driver_printer;
  // Milliseconds between status queries of a busy printer.
  int status_wait_ms = 5000;

  JobEnvironment();
};

}  // namespace lbl
