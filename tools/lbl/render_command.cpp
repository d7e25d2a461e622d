// lbl render: the label as the printer would print it, one bit per dot, as a
// PNG of the label's size in dots at the printer type's resolution: direction
// 0, one label position, the values composed for one record.

#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "config/keyed_record_file.h"
#include "job/print_session.h"
#include "languages/common/conversions.h"
#include "rasterlib/bitmap/bitmap_image.h"
#include "rasterlib/render/label_renderer.h"
#include "rasterlib/render/render_context.h"
#include "records/record_lines.h"
#include "text/text_util.h"
#include "tools/lbl/commands.h"
#include "tools/lbl/label_loading.h"
#include "values/date_time.h"
#include "values/field_values.h"
#include "values/pdf417_template.h"
#include "values/print_mode.h"
#include "values/sheet_values.h"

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

// The values as the first label position of the record prints them: record
// values, dates, links, then each object's value rules. False (with a message)
// when the record cannot be had.
bool compose_values(Label& label, const RenderRequest& request, const KeyedRecordFile& config) {
  if (!request.records_path.empty()) {
    const std::vector<int> inputs = input_list(label.objects, label.count);
    const int mode = label_print_mode(label, config);
    std::vector<Record> records;
    if (!read_record_file(request.records_path, record_delimiter(config, label.header.delimiter), label.objects, inputs,
                          mode, records)) {
      print_message(suite_strings(request.suite), kMsgRecordFileCannotOpen, request.records_path);
      return false;
    }
    if (static_cast<std::size_t>(request.record) > records.size()) {
      std::fprintf(stderr, "lbl render: %s has %zu record(s), not %d\n", request.records_path.c_str(), records.size(),
                   request.record);
      return false;
    }
    store_record_values(label.objects, inputs, records[static_cast<std::size_t>(request.record) - 1].values);
  }
  refresh_dates(label.objects, label.count, request.now);
  resolve_links(label.objects, label.count);

  std::vector<LabelObject> position(static_cast<std::size_t>(label.count) + 1);
  position_values(label, 0, 0, position.data());
  std::string prepared;
  for (int i = 0; i < label.count; ++i) {
    LabelObject& o = position[static_cast<std::size_t>(i)];
    prepare_value(o, prepared);
    set_value(o, prepared);
  }
  for (int i = 0; i < label.count; ++i) label.objects[i] = position[static_cast<std::size_t>(i)];
  return true;
}

// PDF417 objects name a template; its expansion goes to a scratch file whose
// full path becomes the value.
void expand_pdf417_templates(Label& label, const std::filesystem::path& suite, const std::filesystem::path& scratch) {
  for (int i = 0; i < label.count; ++i) {
    LabelObject& o = label.objects[i];
    if (o.kind != static_cast<int>(ObjectKind::Pdf417)) continue;
    raster::RenderContext suite_context;
    suite_context.directory = suite;
    LabelObject located = o;
    set_value(located, raster::value_path(suite_context, field_text(o.value)).string());
    std::filesystem::path directory = scratch / std::to_string(i);
    std::filesystem::create_directories(directory);
    if (prepare_pdf417(located, label.objects, label.count, directory))
      set_value(o, (directory / kPdf417ScratchFile).string());
  }
}

}  // namespace

int render_command(const Args& args, const std::filesystem::path& default_suite) {
  std::string problem;
  std::optional<RenderRequest> request = parse(args, default_suite, problem);
  if (!request) return usage("render", problem);

  LoadedLabel loaded;
  if (!load_label(request->label_path, request->suite, loaded)) return 1;
  Label& label = *loaded.label;
  const std::filesystem::path config_path = request->suite / "vardel.doc";
  auto config = KeyedRecordFile::open(config_path);
  const int type = label.header.printer_type;
  const int dpi = parse_int(trim_right(config->value(kGlobalFirst, kGlobalLast, "DOT", type)));
  if (dpi <= 0) {
    std::fprintf(stderr, "lbl render: printer type %d has no resolution (DOT)\n", type);
    return 1;
  }
  const int width = mm_to_dots(label.header.width, dpi), height = mm_to_dots(label.header.height, dpi);

  if (!compose_values(label, *request, *config)) return 1;
  QTemporaryDir scratch;
  if (scratch.isValid()) expand_pdf417_templates(label, request->suite, scratch.path().toStdString());

  raster::RenderContext context;
  context.directory = request->suite;  // value file names are the programs' own, relative to the suite
  context.config_path = config_path;
  context.printer_type = type;
  std::optional<Bitmap> bitmap = raster::render_label(label.objects, label.count, width, height, false, context);
  if (!bitmap) {
    std::fprintf(stderr, "lbl render: a label of %d x %d dots cannot be drawn\n", width, height);
    return 1;
  }
  if (!raster::write_png(*bitmap, request->png_path)) {
    std::fprintf(stderr, "lbl render: %s cannot be written\n", request->png_path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace lbl::tool
