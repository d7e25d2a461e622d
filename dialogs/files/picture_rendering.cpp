#include "dialogs/files/picture_rendering.h"

#include <QFile>

#include "rasterlib/capi/rasterlib.h"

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
    default: return 0;
  }
}

}  // namespace lbl
