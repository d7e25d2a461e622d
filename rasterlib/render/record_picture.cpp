/*
 * Draws one record of a label as it prints at the first position. compose_values stores the
 * record's values, refreshes dates, resolves links and applies each object's value rules.
 * expand_pdf417_templates then replaces template names with scratch files. render_label draws the
 * result at the resolution the configuration gives for the printer type. The label is taken by
 * value, so the caller's copy is never changed.
 */
#include "rasterlib/render/record_picture.h"

#include <QTemporaryDir>

#include "languages/common/conversions.h"
#include "rasterlib/render/label_renderer.h"
#include "rasterlib/render/render_context.h"
#include "text/text_util.h"
#include "values/field_values.h"
#include "values/pdf417_template.h"
#include "values/sheet_values.h"

namespace lbl::raster {

namespace {

// The values as the first label position prints them.
void compose_values(Label& label, const std::vector<std::string>* values, const LocalTime& now) {
  // When no values are given, the label's stored values stay.
  if (values) store_record_values(label.objects, input_list(label.objects, label.count), *values);
  refresh_dates(label.objects, label.count, now);
  resolve_links(label.objects, label.count);

  std::vector<LabelObject> position(static_cast<std::size_t>(label.count) + 1);
  // Position 0, 0 selects the first label position on the sheet.
  position_values(label, 0, 0, position.data());
  std::string prepared;
  for (int i = 0; i < label.count; ++i) {
    LabelObject& o = position[static_cast<std::size_t>(i)];
    // One buffer is reused: each object's prepared value is written into it and then set as that
    // object's value.
    prepare_value(o, prepared);
    set_value(o, prepared);
  }
  // Only the first count objects are copied back into the label.
  for (int i = 0; i < label.count; ++i) label.objects[i] = position[static_cast<std::size_t>(i)];
}

// PDF417 objects name a template; its expansion goes to a scratch file whose
// full path becomes the value.
void expand_pdf417_templates(Label& label, const std::filesystem::path& suite, const std::filesystem::path& scratch) {
  for (int i = 0; i < label.count; ++i) {
    LabelObject& o = label.objects[i];
    if (o.kind != static_cast<int>(ObjectKind::Pdf417)) continue;
    RenderContext suite_context;
    suite_context.directory = suite;
    // The value is rewritten on a copy, so o keeps its template name unless the expansion
    // succeeds.
    LabelObject located = o;
    set_value(located, value_path(suite_context, field_text(o.value)).string());
    // Each object gets its own subdirectory, named by its index, so the scratch files of different
    // objects do not overwrite each other.
    std::filesystem::path directory = scratch / std::to_string(i);
    std::filesystem::create_directories(directory);
    if (prepare_pdf417(located, label.objects, label.count, directory))
      set_value(o, (directory / kPdf417ScratchFile).string());
  }
}

}  // namespace

RecordPicture render_record_picture(Label label, const std::vector<std::string>* values, const KeyedRecordFile& config,
                                    const std::filesystem::path& suite, const LocalTime& now) {
  RecordPicture picture;
  const int type = label.header.printer_type;
  // DOT for the printer type gives the dots per inch; a missing or non-numeric value parses as 0
  // or less and is reported.
  const int dpi = parse_int(trim_right(config.value(kGlobalFirst, kGlobalLast, "DOT", type)));
  if (dpi <= 0) {
    picture.problem = "printer type " + std::to_string(type) + " has no resolution (DOT)";
    return picture;
  }
  const int width = mm_to_dots(label.header.width, dpi), height = mm_to_dots(label.header.height, dpi);

  compose_values(label, values, now);
  // QTemporaryDir removes the directory when it is destroyed, so the scratch files last only until
  // this function returns, after rendering.
  QTemporaryDir scratch;
  // Without a scratch directory, PDF417 objects keep their template names as values.
  if (scratch.isValid()) expand_pdf417_templates(label, suite, scratch.path().toStdString());

  RenderContext context;
  context.directory = suite;  // value file names are the programs' own, relative to the suite
  context.config_path = suite / "vardel.doc";
  context.printer_type = type;
  // false: the record is drawn in direction 0.
  picture.bitmap = render_label(label.objects, label.count, width, height, false, context);
  if (!picture.bitmap)
    picture.problem = "a label of " + std::to_string(width) + " x " + std::to_string(height) + " dots cannot be drawn";
  return picture;
}

}  // namespace lbl::raster
