// lbl render: the label as the printer would print it, one bit per dot, as a
// PNG of the label's size in dots at the printer type's resolution: direction
// 0, one label position, the values composed for one record.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "config/keyed_record_file.h"
#include "job/print_session.h"
#include "rasterlib/bitmap/bitmap_image.h"
#include "rasterlib/render/record_picture.h"
#include "records/record_lines.h"
#include "text/text_util.h"
#include "tools/lbl/commands.h"
#include "tools/lbl/label_loading.h"
#include "values/date_time.h"
#include "values/print_mode.h"

namespace lbl::tool {

namespace {

struct RenderRequest {
  std::string label_path;
  std::string records_path;  // empty: the label's stored values
  std::string png_path;
  LocalTime now = system_local_time();
  int record = 1;
  std::filesystem::path suite;
};

// None when the arguments are not a render request; problem says why.
std::optional<RenderRequest> parse(const Args& args, const std::filesystem::path& default_suite, std::string& problem) {
  std::optional<CommandLine> line = CommandLine::parse(args, {"png", "suite", "now", "record"}, &problem);
  if (!line) return std::nullopt;
  const std::vector<std::string>& positional = line->positional;
  RenderRequest r;
  r.suite = line->suite(default_suite);
  r.png_path = line->value("png");
  std::optional<LocalTime> now = line->now(&problem);
  if (!now) return std::nullopt;
  r.now = *now;
  if (line->has("record")) {
    r.record = parse_int(line->value("record"));
    if (r.record < 1) {
      problem = "--record " + line->value("record") + ": records count from 1";
      return std::nullopt;
    }
  }
  if (r.png_path.empty()) problem = "render needs --png FILE";
  if (positional.empty() || positional.size() > 2) problem = "render takes a LABEL and, optionally, its RECORDS";
  if (!problem.empty()) return std::nullopt;
  r.label_path = positional[0];
  if (positional.size() == 2) r.records_path = positional[1];
  return r;
}

// The record's values, or none for the label's stored values. False (with
// a message) when the record cannot be had.
bool read_values(const Label& label, const RenderRequest& request, const KeyedRecordFile& config,
                 std::optional<std::vector<std::string>>& values) {
  if (request.records_path.empty()) return true;
  const std::vector<int> inputs = input_list(label.objects, label.count);
  const int mode = label_print_mode(label, config);
  // Read up to the record asked for, so that memory stays flat however long the file.
  std::unique_ptr<FileRecordSource> records = FileRecordSource::open(
      request.records_path, record_delimiter(config, label.header.delimiter), label.objects, inputs, mode);
  if (!records) {
    print_message(suite_strings(request.suite), kMsgRecordFileCannotOpen, request.records_path);
    return false;
  }
  if (static_cast<std::size_t>(request.record) > records->size()) {
    std::fprintf(stderr, "lbl render: %s has %zu record(s), not %d\n", request.records_path.c_str(), records->size(),
                 request.record);
    return false;
  }
  for (int skipped = 1; skipped < request.record; ++skipped) records->skip();
  values = records->take().values;
  return true;
}

}  // namespace

int render_command(const Args& args, const std::filesystem::path& default_suite) {
  std::string problem;
  std::optional<RenderRequest> request = parse(args, default_suite, problem);
  if (!request) return usage("render", problem);

  LoadedLabel loaded;
  if (!load_label(request->label_path, request->suite, loaded)) return 1;
  const Label& label = *loaded.label;
  auto config = KeyedRecordFile::open(request->suite / "vardel.doc");
  std::optional<std::vector<std::string>> values;
  if (!read_values(label, *request, *config, values)) return 1;

  raster::RecordPicture picture =
      raster::render_record_picture(label, values ? &*values : nullptr, *config, request->suite, request->now);
  if (!picture.bitmap) {
    std::fprintf(stderr, "lbl render: %s\n", picture.problem.c_str());
    return 1;
  }
  if (!raster::write_png(*picture.bitmap, request->png_path)) {
    std::fprintf(stderr, "lbl render: %s cannot be written\n", request->png_path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace lbl::tool
