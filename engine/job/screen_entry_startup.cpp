/*
 * Runs keyprint's start screen as a counter that the caller's timer raises through tick(), one
 * step per value, while the label is read into the shared model. label_picked and pick_cancelled
 * are the dialog's answers to kPickLabel. The model is held by reference and filled as the counter
 * rises.
 */
#include "job/screen_entry_startup.h"

#include <filesystem>

#include "config/ports_ini.h"
#include "i18n/string_table.h"
#include "job/print_session.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

namespace fs = std::filesystem;

std::optional<RunnerPaths> read_screen_entry_arguments(const std::vector<std::string>& args, const PathExists& exists) {
  std::vector<std::string> paths = join_paths(args, 2, exists);
  // Only the label path is required; resize(2) gives an empty record path when just one path was
  // found.
  if (paths.empty()) return std::nullopt;
  paths.resize(2);
  return RunnerPaths{paths[0], paths[1]};
}

ScreenEntryStartup::ScreenEntryStartup(std::vector<std::string> args, RunnerModel& model)
    : args_(std::move(args)), model_(model) {
  std::error_code ec;
  model_.program_directory = fs::current_path(ec);
  model_.config_path = model_.program_directory / "vardel.doc";
  model_.language_offset = language_offset(model_.config_path);
}

ScreenEntryStartup::Step ScreenEntryStartup::tick() {
  // Past kLastCount every further tick only reports kOpenGrid and runs no step.
  if (counter_ > kLastCount) return Step::kOpenGrid;
  ++counter_;
  switch (counter_) {
    case 6:
      // A picked label has already set the paths, so the command line is not read again.
      if (picked_) break;
      if (std::optional<RunnerPaths> paths = read_screen_entry_arguments(args_)) {
        model_.label_path = paths->label;
        model_.record_path = paths->records;
        break;
      }
      // The counter stays at 6; label_picked keeps it there so the next tick reads the picked
      // label.
      return Step::kPickLabel;
    case 7:
      // Whatever the reason, keyprint names the label it could not read.
      if (Status read = read_runner_label(model_); !read) {
        // Any read failure is reported as a label that cannot be opened, carrying the read's
        // detail; an unsupported label gets a fixed reason instead.
        failure_ = Failure{kMsgLabelCannotOpen, model_.label_path, read.failure().detail()};
        if (read.failure().message == kMsgLabelUnsupported)
          failure_.reason = "its printer model is not in the model list";
        return Step::kRefused;
      }
      break;
    case 8: model_.inputs = input_list(model_.label.objects, model_.label.count); break;
    case 9: {
      // The record grid's default record file is the header's directory and
      // name; a picked label keeps the directory it was picked from.
      const fs::path path(model_.label_path);
      // Example: a picked "D:\labels\a.lbl" gives directory "D:\labels", while a label named on
      // the command line gives the program directory.
      const fs::path directory = picked_ && path.has_parent_path() ? path.parent_path() : model_.program_directory;
      set_field(model_.label.header.directory, utf8_to_big5(directory.string()));
      set_field(model_.label.header.name,
                std::string(cut_to_bytes(utf8_to_big5(path.filename().string()), sizeof(LabelHeader::name) - 1)));
      break;
    }
    default: break;
  }
  return counter_ > kLastCount ? Step::kOpenGrid : Step::kWait;
}

void ScreenEntryStartup::label_picked(const std::string& path) {
  picked_ = true;
  model_.label_path = path;
  model_.record_path.clear();
  // Once past 5, the counter returns to 6 so the next tick (7) reads the picked label; before
  // that, the count reaches 6 anyway and picked_ skips the command line.
  if (counter_ > 5) counter_ = 6;
}

void ScreenEntryStartup::pick_cancelled() { failure_ = Failure{kMsgNoDataFile, {}, {}}; }

std::string screen_entry_port_name(const Label& label, const KeyedRecordFile& config) {
  // A negative port and a language that prints through the driver both show "Driver".
  if (label.header.port < 0 || label_language(label, config).prints_through_driver) return "Driver";
  return std::string(port_name(label.header.port));
}

}  // namespace lbl
