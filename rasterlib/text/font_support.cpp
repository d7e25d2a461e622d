/*
 * Gives text rendering its fonts. fonts_available tells whether a QGuiApplication exists and warns
 * once if it does not. resolve_face maps a requested face to an installed family, caching each
 * answer under a mutex. face_families puts that family ahead of the CJK fallback face.
 */
#include "rasterlib/text/font_support.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace lbl::raster {

bool fonts_available() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
  // exchange lets exactly one call print the warning, even when calls come from several threads.
  static std::atomic<bool> reported{false};
  if (!reported.exchange(true)) std::fprintf(stderr, "rasterlib: no QGuiApplication, text is not rendered\n");
  return false;
}

QString resolve_face(const QString& face) {
  // An empty face is returned at once and never cached.
  if (face.isEmpty()) return face;
  static std::mutex mutex;
  static std::map<QString, QString> resolved;
  // The lock is held across both the lookup and the Qt font queries, so each face is resolved only
  // once.
  std::lock_guard lock(mutex);
  auto it = resolved.find(face);
  if (it != resolved.end()) return it->second;
  // Chinese Windows faces: Ming and Kai styles are closest to the serif face.
  static const std::pair<const char*, const char*> kChineseFaces[] = {
      {"細明體", "Noto Serif CJK TC"},    {"新細明體", "Noto Serif CJK TC"},         {"MingLiU", "Noto Serif CJK TC"},
      {"PMingLiU", "Noto Serif CJK TC"},  {"標楷體", "Noto Serif CJK TC"},           {"DFKai-SB", "Noto Serif CJK TC"},
      {"微軟正黑體", "Noto Sans CJK TC"}, {"Microsoft JhengHei", "Noto Sans CJK TC"}};
  QString result;
  // An installed family is used as it is; the Chinese substitutes apply only when the face is
  // missing.
  if (QFontDatabase::hasFamily(face)) {
    result = face;
  } else {
    for (const auto& [name, substitute] : kChineseFaces)
      if (face.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0) result = QString::fromLatin1(substitute);
    // If no substitute matches, Qt's own choice of family for the face is taken and cached.
    if (result.isEmpty()) result = QFontInfo(QFont(face)).family();
  }
  resolved[face] = result;
  return result;
}

QStringList face_families(const QString& face) {
  QStringList families;
  QString resolved = resolve_face(face);
  if (!resolved.isEmpty()) families << resolved;
  // The fallback face is always last, so an empty or unresolved face still gets a family list.
  families << QString::fromLatin1(kCjkFallbackFace);
  return families;
}

}  // namespace lbl::raster
