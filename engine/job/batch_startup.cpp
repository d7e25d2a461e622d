/*
 * Works out a batch run before any printing: the label path and record source come from the
 * command line or a cfg file, then the label is read, the input list and print mode are taken from
 * it, and the record lines are collected. The first record line alone decides the layout, and a
 * line that fails the completeness check refuses the run. The label must be read before the
 * layout, because the layout needs its objects and input list. BatchRun keeps the lines and
 * layout, and records() turns them into the job's record source.
 */
#include "job/batch_startup.h"

#include <filesystem>

#include "base/file_io.h"
#include "config/keyed_record_file.h"
#include "i18n/string_table.h"
#include "job/print_session.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

namespace fs = std::filesystem;

namespace {

constexpr char kBatchDelimiter = ';';

// A record source that begins with a double quote is the text of one line.
void take_record_source(BatchArguments& arguments, std::string source) {
  // "\"A;B\"" becomes "A;B" as a record line; a leading quote without a closing one is still
  // removed.
  if (source.starts_with('"')) {
    source.erase(0, 1);
    if (source.ends_with('"')) source.pop_back();
    arguments.record_line = true;
  }
  arguments.records = std::move(source);
}

}  // namespace

std::optional<BatchArguments> read_batch_arguments(const std::vector<std::string>& args, const std::string& cfg_path,
                                                   const PathExists& exists) {
  BatchArguments arguments;
  if (args.empty()) {
    bool opened = false;
    std::vector<std::string> lines = read_lines(cfg_path, &opened);
    // An unopened file or fewer than two lines refuses; a third line, whatever it holds, asks for
    // a minimized run.
    if (!opened || lines.size() < 2) return std::nullopt;
    arguments.label = lines[0];
    take_record_source(arguments, lines[1]);
    arguments.minimized = lines.size() > 2;
    return arguments;
  }
  std::size_t left = 0;
  std::vector<std::string> paths = join_paths(args, 2, exists, &left);
  if (paths.size() < 2) return std::nullopt;
  arguments.label = paths[0];
  take_record_source(arguments, paths[1]);
  // left counts the arguments not used by the two joined paths.
  arguments.minimized = left > 0;
  return arguments;
}

RecordLayout batch_record_layout(std::string_view first_line, const Label& label, const std::vector<int>& inputs,
                                 int print_mode) {
  // W, the value lengths + 4 (+ 4 with C), is the record file's fixed width
  // without its line end: the same rule as every record file.
  RecordLayout layout = detect_record_layout(first_line, kBatchDelimiter, label.objects, inputs, print_mode);
  layout.quantities_at_least_one = true;
  return layout;
}

bool batch_first_line_complete(std::string_view first_line, const RecordLayout& layout, std::size_t input_count) {
  // With no input objects the check returns here, before fields[input_count - 1] could be read at
  // index -1.
  if (layout.fixed_width || input_count == 0) return true;
  // Widths 10 and 5 with C: 4 + 4 + 15 = 23, so a 23-character line passes even when it is
  // ";"-separated.
  std::size_t width = 4 + (layout.has_same_number ? 4 : 0);
  for (std::size_t w : layout.widths) width += w;
  if (first_line.size() == width) return true;  // W long, but ";"-separated
  std::vector<std::string> fields = record_fields(first_line, layout, input_count);
  return !fields[input_count - 1].empty();
}

std::unique_ptr<RecordSource> BatchRun::records() const {
  // Each call makes a new source over lines and layout, with the input count for splitting fields.
  return std::make_unique<LineRecordSource>(lines, layout, runner.inputs.size());
}

Status start_up_batch(const std::vector<std::string>& args, const std::string& cfg_name, BatchRun& run) {
  RunnerModel& model = run.runner;
  std::error_code ec;
  // When the current directory cannot be read, ec is set and program_directory stays an empty
  // path.
  model.program_directory = fs::current_path(ec);
  // A relative path, so it is found in the current directory taken above.
  model.config_path = "vardel.doc";
  model.language_offset = language_offset(model.config_path);

  std::optional<BatchArguments> arguments = read_batch_arguments(args, cfg_name);
  if (!arguments) return Failure{kMsgNoDataFile, {}, {}};
  run.arguments = *arguments;
  model.label_path = arguments->label;
  // A record line has no record file, so record_path stays empty.
  model.record_path = arguments->record_line ? std::string() : arguments->records;

  // The input list, print mode and header fields below all need the label read here.
  if (Status read = read_runner_label(model); !read) return read;
  model.inputs = input_list(model.label.objects, model.label.count);
  auto config = KeyedRecordFile::open(model.config_path);
  run.print_mode = label_print_mode(model.label, *config);
  set_field(model.label.header.directory, utf8_to_big5(model.program_directory.string()));
  set_field(model.label.header.name, header_name_for_path(model.label_path));

  if (arguments->record_line) {
    // The command line is text of the system's locale; records are Big5.
    run.lines = {utf8_to_big5(arguments->records)};
  } else {
    Result<std::string> bytes = read_file(arguments->records);
    if (!bytes) return Failure{kMsgRecordFileCannotOpen, arguments->records, bytes.failure().reason};
    // Every line of the file is kept, in order, as one record line.
    for_each_line(*bytes, [&](std::string_view line) { run.lines.emplace_back(line); });
  }
  // An empty source checks an empty first line, which is shorter than any W and, unless the layout
  // is fixed-width or there are no inputs, lacks its last field and is refused.
  const std::string first = run.lines.empty() ? std::string() : run.lines.front();
  run.layout = batch_record_layout(first, model.label, model.inputs, run.print_mode);
  if (!batch_first_line_complete(first, run.layout, model.inputs.size())) {
    // A record line is reported with its own text, a record file with its path and the reason.
    if (arguments->record_line) return Failure{kMsgBatchLineMismatch, first, {}};
    return Failure{kMsgRecordFileCannotOpen, arguments->records, "its first line has no value in the last field"};
  }
  return done();
}

}  // namespace lbl
