#pragma once
// batchprint's start-up as engine logic: its command line or batchprint.cfg,
// the label, and the record source (a record file, or one record line given
// on the command line) with its fixed-width or ";"-separated lines. The
// progress window only shows it.

#include <memory>
#include <string>
#include <vector>

#include "base/result.h"
#include "job/runner_startup.h"
#include "records/record_lines.h"

namespace lbl {

struct BatchArguments {
  std::string label;
  std::string records;       // a record file, or the text of one record line
  bool record_line = false;  // records is the text of one record line
  bool minimized = false;
  bool operator==(const BatchArguments&) const = default;
};

// Two or more arguments: the label path and the record source, each joined
// from arguments while no file of that name exists; any argument left over
// asks for a minimized run. A record source that begins with a double quote
// is one record line: the leading quote and a trailing quote are removed.
// No argument: batchprint.cfg (cfg_path) gives the label path on line 1, the
// record source on line 2, and a third line asks for a minimized run. None
// when refused (one argument, no file, fewer than two lines).
std::optional<BatchArguments> read_batch_arguments(const std::vector<std::string>& args, const std::string& cfg_path,
                                                   const PathExists& exists = path_exists);

// How batchprint reads its lines, decided by the first one: fixed-width when
// its length is W (the input objects' value lengths, + 8 with C, else + 4)
// and it holds fewer ";" than there are input objects, else ";"-separated.
// Q and C below 1 count as 1.
RecordLayout batch_record_layout(std::string_view first_line, const Label& label, const std::vector<int>& inputs,
                                 int print_mode);

// A first line that is not W long must have a value in the last input
// field; false when it is empty or missing.
bool batch_first_line_complete(std::string_view first_line, const RecordLayout& layout, std::size_t input_count);

struct BatchRun {
  RunnerModel runner;
  BatchArguments arguments;
  int print_mode = 0;
  std::vector<std::string> lines;  // the record lines, in order
  RecordLayout layout;

  // The records of the lines, for the job.
  std::unique_ptr<RecordSource> records() const;
};

// Steps 1 to 5 and 7 of the start-up, in order: the language, the arguments
// (message 418), the label (419, 420, 421 with its path), the input list,
// the print mode, the header's directory and name, and the record source
// (195 with the file's path when it cannot be read or its first line lacks
// the last input field; 454 with the line for a record line without it).
Status start_up_batch(const std::vector<std::string>& args, const std::string& cfg_name, BatchRun& run);

}  // namespace lbl
