#pragma once
// Start-up of the file-driven print runner: the command line or its .cfg
// file, the language and the label, as engine logic that the start window
// only shows.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "i18n/string_ids.h"
#include "model/label_model.h"

namespace lbl {

struct RunnerPaths {
  std::string label;
  std::string records;
  bool operator==(const RunnerPaths&) const = default;
};

using PathExists = std::function<bool(const std::string&)>;

// Whether a file or directory of that name exists.
bool path_exists(const std::string& path);

// Paths may contain blanks and arrive split into several arguments: each
// path starts with the next argument and takes in the following ones while
// no file of that name exists. At most count paths; left receives the
// number of arguments not used.
std::vector<std::string> join_paths(const std::vector<std::string>& args, std::size_t count, const PathExists& exists,
                                    std::size_t* left = nullptr);

// The label path, then the record path, joined as above. None when no
// argument is left for the record path.
std::optional<RunnerPaths> join_arguments(const std::vector<std::string>& args, const PathExists& exists);

// The runner's .cfg file: line 1 the label path, line 2 the record path.
std::optional<RunnerPaths> read_runner_cfg(const std::filesystem::path& path);

// Lines of a text file as a list: LF or CR LF ends a line; a last line
// without a line end counts.
std::vector<std::string> read_lines(const std::filesystem::path& path, bool* opened = nullptr);

// Everything the start window holds for the run.
struct RunnerModel {
  std::filesystem::path config_path = "vardel.doc";
  std::filesystem::path program_directory;
  std::string label_path;
  std::string record_path;
  Label label;
  std::vector<int> inputs;
  int language_offset = 0;
};

// The suite directory of a program: the current directory when it holds
// the configuration (vardel.doc), else the directory of the program file
// when that one does, else the current directory (whose missing
// configuration the messages then name).
std::filesystem::path find_suite_directory(const std::filesystem::path& current,
                                           const std::filesystem::path& program_file_directory);

// For a program started outside its suite directory: when the suite
// directory found from the current directory and program_file_directory is
// another one, the arguments that name files (all but a quoted record line)
// are made whole from the current directory and the program moves to the
// suite directory, so that it runs as if started there. Returns the suite
// directory.
std::filesystem::path enter_suite_directory(const std::filesystem::path& program_file_directory,
                                            std::vector<std::string>& args);

// Steps 1 to 6 of the start-up. progress receives 0 to 10. The program
// directory is the suite directory found from the current directory and
// program_file_directory; when it is not the current directory, paths on
// the command line are taken from the current directory and the program
// then works in the suite directory. cfg_name is the runner's .cfg file,
// read in the suite directory when args is empty.
// A failure names its message (kMsgNoDataFile, kMsgLabelCannotOpen, …) and,
// for the label messages, the label path.
Status start_up_runner(const std::vector<std::string>& args, const std::string& cfg_name, RunnerModel& model,
                       const std::function<void(int)>& progress = {},
                       const std::filesystem::path& program_file_directory = {});

// Step 4 of the start-up: reads the label of model.label_path. A failure
// names message 419, 420 or 421 with the label path and the reason.
Status read_runner_label(RunnerModel& model);

// What goes into LabelHeader.name for a label path: the path when it fits in
// 29 bytes, else its file name part, cut to 29 bytes on a character boundary.
std::string header_name_for_path(const std::string& label_path);

}  // namespace lbl
