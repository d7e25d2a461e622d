/*
 * Produces preview pictures. For a PCX or ETO file, the rendering library writes the preview
 * bitmap into a given directory and reports whether it did. A label's picture comes from its
 * stored BMP preview when that loads, and otherwise from rendering the label read from its file
 * with the suite's configuration.
 */
#include "dialogs/files/picture_rendering.h"

#include <QFile>
#include <memory>

#include "config/keyed_record_file.h"
#include "model/label_file.h"
#include "rasterlib/bitmap/bitmap_image.h"
#include "rasterlib/capi/rasterlib.h"
#include "rasterlib/render/record_picture.h"

namespace lbl {

QString preview_bitmap_path(const std::filesystem::path& directory) {
  return QFile::decodeName((directory / kPreviewBitmapName).c_str());
}

int draw_picture_preview(PreviewSource source, const std::filesystem::path& directory, const QString& picture) {
  const QByteArray path = QFile::encodeName(picture);
  const std::string dir = directory.string();
  switch (source) {
    case PreviewSource::kPcx: return ReadPcx(dir.c_str(), path.constData()) ? 1 : 0;
    case PreviewSource::kEto: return ReadEto(dir.c_str(), path.constData()) ? 1 : 0;
    // Any other source draws nothing and reports 0.
    default: return 0;
  }
}

QImage label_picture(const std::string& label_path, const std::filesystem::path& suite) {
  QImage image;
  // A stored preview that loads as BMP is used before any rendering is tried.
  if (image.load(QFile::decodeName(label_preview_name(label_path).c_str()), "BMP")) return image;
  auto label = std::make_unique<Label>();
  if (read_label_file(label_path, suite / "vardel.doc", suite / "BP-PRINT.LST", *label) != kLabelRead) return {};
  std::shared_ptr<const KeyedRecordFile> config = KeyedRecordFile::open(suite / "vardel.doc");
  raster::RecordPicture picture = raster::render_record_picture(*label, nullptr, *config, suite, system_local_time());
  // A render without a bitmap gives a null image, as a failed label read does.
  return picture.bitmap ? raster::to_qimage(*picture.bitmap) : QImage();
}

}  // namespace lbl
