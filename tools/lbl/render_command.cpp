// lbl render: the label as the printer would print it, one bit per dot, as a
// PNG of the label's size in dots at the printer type's resolution.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "commands.h"
#include "keyed_record_file.h"
#include "label_file.h"
#include "label_renderer.h"
#include "runner_startup.h"
#include "string_table.h"
#include "text_util.h"
#include "bitmap_image.h"

namespace lbl::tool {

namespace {

constexpr const char* kUsage =
    "lbl render LABEL [RECORDS] --png FILE [--record N] [--now YYYY-MM-DDThh:mm:ss] [--suite DIR]";

struct RenderRequest {
  std::string label_path;
  std::string records_path;
  std::string png_path;
  std::string now;
  int record = 1;
  std::filesystem::path suite;
};

std::optional<RenderRequest> parse(const Args& args, const std::filesystem::path& default_suite) {
  RenderRequest r;
  r.suite = default_suite;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool has_value = i + 1 < args.size();
    if (a == "--png" && has_value) r.png_path = args[++i];
    else if (a == "--suite" && has_value) r.suite = args[++i];
    else if (a == "--now" && has_value) r.now = args[++i];
    else if (a == "--record" && has_value) {
      r.record = parse_int(args[++i]);
      if (r.record < 1) return std::nullopt;
    } else if (!a.starts_with("--")) positional.push_back(a);
    else return std::nullopt;
  }
  if (positional.empty() || positional.size() > 2 || r.png_path.empty()) return std::nullopt;
  r.label_path = positional[0];
  if (positional.size() == 2) r.records_path = positional[1];
  return r;
}

// Dots of a length in millimetres, truncated, in single precision as the
// printers' own arithmetic does it.
int mm_to_dots(float mm, int dpi) {
  float dots_per_mm = static_cast<float>(dpi) * 0.0393700787f;
  return static_cast<int>(dots_per_mm * mm);
}

// The values of record N, the date and time stamps and the value rules come
// here once the value pipeline is in the engine. Until then the label's stored
// values are drawn.
void compose_values(Label& /*label*/, const RenderRequest& request) {
  if (!request.records_path.empty() || !request.now.empty())
    std::fprintf(stderr, "lbl render: records and --now are not applied yet; the stored values are drawn\n");
}

int report_label_failure(int result, const std::string& label_path, const std::filesystem::path& config) {
  StringTable strings = StringTable::load("jobprint");
  strings.set_offset(language_offset(config));
  int message = result == kLabelCannotOpen ? kMsgLabelCannotOpen
                : result == kLabelNotALabel ? kMsgLabelMismatch
                                            : kMsgLabelUnsupported;
  QByteArray text = strings.format(message, QString::fromStdString(label_path)).toUtf8();
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
  return 1;
}

}  // namespace

int render_command(const Args& args, const std::filesystem::path& default_suite) {
  std::optional<RenderRequest> request = parse(args, default_suite);
  if (!request) return usage(kUsage);

  const std::filesystem::path config = request->suite / "vardel.doc";
  auto label = std::make_unique<Label>();
  int result = read_label_file(request->label_path, config, request->suite / "BP-PRINT.LST", *label);
  if (result != kLabelRead) return report_label_failure(result, request->label_path, config);

  const int type = label->header.printer_type;
  const int dpi = parse_int(trim_right(key_value(config, kGlobalFirst, kGlobalLast, "DOT", type)));
  if (dpi <= 0) {
    std::fprintf(stderr, "lbl render: printer type %d has no resolution (DOT)\n", type);
    return 1;
  }
  const int width = mm_to_dots(label->header.width, dpi), height = mm_to_dots(label->header.height, dpi);

  compose_values(*label, *request);

  raster::RenderContext context;
  context.directory = request->suite;  // value file names are the programs' own, relative to the suite
  context.config_path = config;
  context.printer_type = type;
  std::optional<raster::Bitmap> bitmap =
      raster::render_label(label->objects, label->count, width, height, false, context);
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
