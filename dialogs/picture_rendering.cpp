/*
 * Loads the rendering library by name for each preview, resolves ReadPcx or ReadEto by source,
 * passes it the directory and picture as file-system encoded bytes, and unloads it again before
 * returning.
 */
#include "picture_rendering.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

namespace lbl {

namespace {

using PreviewEntry = int (*)(const char* directory, const char* picture_path);

}  // namespace

QString preview_bitmap_path(const std::filesystem::path& directory) {
  return QFile::decodeName((directory / kPreviewBitmapName).c_str());
}

int draw_picture_preview(PreviewSource source, const std::filesystem::path& directory, const QString& picture) {
  // Any source other than kPcx or kEto has no entry point, so it yields 0 without loading
  // anything.
  const char* entry = source == PreviewSource::kPcx ? "ReadPcx" : source == PreviewSource::kEto ? "ReadEto" : nullptr;
  if (!entry) return 0;
  const QStringList candidates = {
      QCoreApplication::applicationDirPath() + QStringLiteral("/librasterlib"),
      QFile::decodeName((directory / "librasterlib").c_str()),
      QStringLiteral("rasterlib"),
  };
  for (const QString& name : candidates) {
    QLibrary library(name);
    if (!library.load()) continue;
    auto function = reinterpret_cast<PreviewEntry>(library.resolve(entry));
    int result = 0;
    if (function) {
      QByteArray dir = QFile::encodeName(QFile::decodeName(directory.c_str()));
      QByteArray path = QFile::encodeName(picture);
      result = function(dir.constData(), path.constData());
    }
    library.unload();
    // The first candidate that loads decides the outcome; if its entry point is missing the result
    // is 0 and the later candidates are not tried.
    return result ? 1 : 0;
  }
  return 0;
}

}  // namespace lbl
