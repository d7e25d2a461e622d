/*
 * Starts the file-driven runner. start_up_runner finds the suite directory and moves into it, then
 * reads the language offset, takes the label and record paths from the command line or a two-line
 * .cfg file, reads the label and fills the model, reporting progress from 0 to 10 in that order.
 * The move comes first because "vardel.doc" and the .cfg name are relative and are resolved in the
 * current directory. join_paths lets paths with blanks arrive split across several arguments.
 */
#include "job/runner_startup.h"

#include "base/file_io.h"

#include <fstream>
#include <system_error>

#include "config/keyed_record_file.h"
#include "i18n/string_table.h"
#include "model/label_file.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

namespace fs = std::filesystem;

bool path_exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::vector<std::string> join_paths(const std::vector<std::string>& args, std::size_t count, const PathExists& exists,
                                    std::size_t* left) {
  std::vector<std::string> paths;
  std::size_t next = 0;
  while (paths.size() < count && next < args.size()) {
    // Example with count 2 and args {"C:\My", "Labels\a.lbl", "rec.txt"}: "C:\My" does not exist,
    // so "Labels\a.lbl" is joined on; once that path exists, "rec.txt" starts the second path. A
    // path is still taken when the arguments run out before it exists.
    std::string path = args[next++];
    while (!exists(path) && next < args.size()) path += " " + args[next++];
    paths.push_back(std::move(path));
  }
  // left counts the arguments after the last one used by the count paths.
  if (left) *left = args.size() - next;
  return paths;
}

std::optional<RunnerPaths> join_arguments(const std::vector<std::string>& args, const PathExists& exists) {
  std::vector<std::string> paths = join_paths(args, 2, exists);
  // Fewer than two paths means no argument was left for the record path.
  if (paths.size() < 2) return std::nullopt;
  return RunnerPaths{paths[0], paths[1]};
}

std::vector<std::string> read_lines(const fs::path& path, bool* opened) {
  Result<std::string> text = read_file(path);
  if (opened) *opened = text.ok();
  std::vector<std::string> lines;
  if (!text) return lines;
  for_each_line(*text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::optional<RunnerPaths> read_runner_cfg(const fs::path& path) {
  bool opened = false;
  std::vector<std::string> lines = read_lines(path, &opened);
  // A file that cannot be opened, or has fewer than two lines, gives none; lines after the second
  // are ignored.
  if (!opened || lines.size() < 2) return std::nullopt;
  return RunnerPaths{lines[0], lines[1]};
}

std::string header_name_for_path(const std::string& label_path) {
  // One byte less than the name field; the limit is counted in Big5 bytes.
  constexpr std::size_t kNameBytes = sizeof(LabelHeader::name) - 1;
  std::string big5 = utf8_to_big5(label_path);
  // The whole path is kept when it fits; otherwise only the file name part, cut by cut_to_bytes.
  if (big5.size() <= kNameBytes) return big5;
  std::string file_name = utf8_to_big5(fs::path(label_path).filename().string());
  return std::string(cut_to_bytes(file_name, kNameBytes));
}

fs::path find_suite_directory(const fs::path& current, const fs::path& program_file_directory) {
  std::error_code ec;
  // The current directory also wins when no program file directory was given.
  if (fs::is_regular_file(current / "vardel.doc", ec) || program_file_directory.empty()) return current;
  if (fs::is_regular_file(program_file_directory / "vardel.doc", ec)) return program_file_directory;
  return current;
}

Status read_runner_label(RunnerModel& model) {
  std::string problem;
  int result = read_label_file(model.label_path, model.config_path, "BP-PRINT.LST", model.label, nullptr, &problem);
  // Each failing result maps to its own message. An unsupported label reports the configuration
  // problem instead of the reader's text, and any other result counts as success.
  switch (result) {
    case kLabelCannotOpen: return Failure{kMsgLabelCannotOpen, model.label_path, problem};
    case kLabelNotALabel: return Failure{kMsgLabelMismatch, model.label_path, problem};
    case kLabelUnsupported:
      return Failure{kMsgLabelUnsupported, model.label_path, configuration_problem(model.config_path, "BP-PRINT.LST")};
    default: return done();
  }
}

fs::path enter_suite_directory(const fs::path& program_file_directory, std::vector<std::string>& args) {
  std::error_code ec;
  const fs::path current = fs::current_path(ec);
  const fs::path suite = find_suite_directory(current, program_file_directory);
  // When the suite is the current directory, the arguments stay untouched and the program does not
  // move.
  if (suite == current) return suite;
  // A path with blanks may come in several arguments: only the first word of
  // each path is made whole, as the programs join the words while the path
  // so far does not exist.
  auto quoted = [](const std::string& arg) { return !arg.empty() && arg.front() == '"'; };
  // Walks the arguments in groups, one group per path, joining words while the path so far does
  // not exist; quoted arguments end a group and are never joined.
  for (std::size_t i = 0; i < args.size();) {
    const std::size_t first = i;
    std::string path = args[i++];
    while (!quoted(path) && !path_exists(path) && i < args.size() && !quoted(args[i])) path += " " + args[i++];
    // Only the group's first word is made absolute against the old current directory, because the
    // later words are appended to it as plain text.
    if (!quoted(args[first]) && !args[first].empty() && fs::path(args[first]).is_relative())
      args[first] = (current / args[first]).string();
  }
  // The move happens after the rewrite, so the relative arguments were still read against the old
  // directory; a failure to move is ignored.
  fs::current_path(suite, ec);
  return suite;
}

Status start_up_runner(const std::vector<std::string>& args, const std::string& cfg_name, RunnerModel& model,
                       const std::function<void(int)>& progress, const fs::path& program_file_directory) {
  auto report = [&](int step) {
    if (progress) progress(step);
  };
  report(0);
  // A copy, because enter_suite_directory rewrites relative arguments in place.
  std::vector<std::string> arguments = args;
  model.program_directory = enter_suite_directory(program_file_directory, arguments);
  // Relative on purpose: after the move the current directory is the suite directory.
  model.config_path = "vardel.doc";
  report(2);

  model.language_offset = language_offset(model.config_path);
  report(4);

  // With no arguments, the .cfg file is read by its name inside the suite directory.
  std::optional<RunnerPaths> paths =
      arguments.empty() ? read_runner_cfg(cfg_name) : join_arguments(arguments, path_exists);
  if (!paths) return Failure{kMsgNoDataFile, {}, {}};
  model.label_path = paths->label;
  model.record_path = paths->records;

  report(6);
  if (Status read = read_runner_label(model); !read) return read;

  report(7);
  model.inputs = input_list(model.label.objects, model.label.count);
  report(9);

  // The engine takes the program directory from the model; the header keeps
  // a copy (cut on a character boundary if it is longer than its field).
  set_field(model.label.header.directory, utf8_to_big5(model.program_directory.string()));
  // header_name_for_path falls back to the file name when the whole path is too long for the
  // field.
  set_field(model.label.header.name, header_name_for_path(model.label_path));
  report(10);
  return done();
}

}  // namespace lbl
