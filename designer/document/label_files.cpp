/*
 * Picks a free name for a new label, converts label millimetres to printer dots and dots to zoomed
 * display pixels, and makes the preview bitmap kept beside a label. write_label_preview finds the
 * preview path, then label_preview draws the label through the rendering library, sizes it with
 * label_dots, preview_zoom and display_pixels, scales it and inverts it for a reversed page. The
 * writer then inverts the bitmap once more before writing the one-bit file.
 */
#include "document/label_files.h"

#include <system_error>

#include "config/keyed_record_file.h"
#include "files/picture_preview.h"
#include "rasterlib/bitmap/bitmap_image.h"
#include "rasterlib/render/record_picture.h"
#include "text/text_util.h"

namespace lbl::design {

namespace {

constexpr int kPreviewLargestZoom = 10;
constexpr int kPreviewSmallestZoom = 2;
constexpr int kPreviewPixelLimit = 1000;
// Free names are counted up to here; a directory holding all of them gets
// the last.
constexpr int kMostNoNames = 100000;

bool file_exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace

std::string free_label_name(const std::filesystem::path& directory) {
  std::string name = "NONAME.LEI";
  // Tries NONAME.LEI, then NONAME1.LEI upward. Once n passes kMostNoNames the loop stops, and
  // NONAME100000.LEI is returned even if it is taken. A path whose existence cannot be checked
  // counts as free, because exists with an error code gives false.
  for (int n = 1; file_exists(directory / name) && n <= kMostNoNames; ++n) name = "NONAME" + std::to_string(n) + ".LEI";
  return name;
}

LabelHeader new_label_header(const std::filesystem::path& directory) {
  LabelHeader header{};
  SheetLayout layout{};
  reset_to_new_label(header, layout);
  set_field(header.name, free_label_name(directory));
  return header;
}

float label_dots(float millimetres, int dots_per_inch) {
  // 0.3937… is inches per centimetre. At 203 dpi, a 100 mm side gives 79.92 dots/cm, then 7.992
  // dots/mm, then 799.2 dots.
  const float dots_per_cm = static_cast<float>(dots_per_inch) * 0.39370078740157477f;
  const float dots_per_mm = dots_per_cm * 0.1f;
  return dots_per_mm * millimetres;
}

int display_pixels(int zoom, float dots) {
  const double pixels = static_cast<double>(zoom) * dots * 0.1;
  if (!(pixels > 0)) return 0;  // also NaN
  // The clamp keeps the cast to int from overflowing. For example, zoom 10 of 799.2 dots gives
  // 799.
  return pixels >= 2e9 ? 2'000'000'000 : static_cast<int>(pixels);
}

int preview_zoom(float width_dots, float height_dots) {
  int zoom = kPreviewLargestZoom;
  // At 300 dpi a 100 mm width is about 1181 dots. Zoom 10 gives 1181 pixels and zoom 9 gives 1062,
  // both at or over 1000, so the loop stops at 8 with 944 pixels. A label still too large at 2
  // keeps zoom 2.
  while ((display_pixels(zoom, width_dots) >= kPreviewPixelLimit ||
          display_pixels(zoom, height_dots) >= kPreviewPixelLimit) &&
         zoom > kPreviewSmallestZoom)
    --zoom;
  return zoom;
}

std::optional<Bitmap> label_preview(const Label& label, const DesignEnvironment& environment, std::string* problem) {
  auto config = KeyedRecordFile::open(environment.config_path());
  raster::RecordPicture picture =
      raster::render_record_picture(label, nullptr, *config, environment.program_directory, environment.clock());
  // A picture without a bitmap passes the renderer's own reason out through problem.
  if (!picture.bitmap) {
    if (problem) *problem = picture.problem;
    return std::nullopt;
  }
  const PrinterGeometry printer = printer_geometry(environment, label.header.printer_type);
  const float width = label_dots(label.header.width, printer.dots_per_inch);
  const float height = label_dots(label.header.height, printer.dots_per_inch);
  const int zoom = preview_zoom(width, height);
  const int pixels_wide = display_pixels(zoom, width), pixels_high = display_pixels(zoom, height);
  // A header width or height that is zero, negative or NaN leaves no pixel size to scale to.
  if (pixels_wide <= 0 || pixels_high <= 0) {
    if (problem) *problem = "the label has no size";
    return std::nullopt;
  }
  Bitmap preview = scaled(*picture.bitmap, pixels_wide, pixels_high);
  // Only a reverse_page of exactly 1 inverts.
  if (label.header.reverse_page == 1) preview.invert();
  return preview;
}

std::filesystem::path preview_path(const std::filesystem::path& label_path) {
  return label_path.parent_path() / label_preview_name(label_path.filename().string());
}

Status write_label_preview(const Label& label, const DesignEnvironment& environment,
                           const std::filesystem::path& label_path) {
  const std::filesystem::path path = preview_path(label_path);
  std::string problem;
  std::optional<Bitmap> preview = label_preview(label, environment, &problem);
  // Failures name the preview path, not the label's.
  if (!preview) return Failure{0, path.string(), problem};
  // The bitmap file's colour 0 is black: black dots are written as 0 bits.
  preview->invert();
  if (!raster::write_preview_bmp(*preview, path)) return Failure{0, path.string(), "the file cannot be written"};
  return done();
}

}  // namespace lbl::design
