#include "text/big5.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace lbl {

// ICU knows the Windows table as "windows-950". "CP950" names IBM's table,
// which differs on several hundred codes.
static constexpr const char* kCodePage = "windows-950";

QString big5_to_qstring(std::string_view bytes) {
  QStringDecoder decoder(kCodePage);
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool qstring_to_big5(const QString& text, std::string& out) {
  QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder.encode(text);
  out.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (encoder.hasError()) return false;
  // Some tables replace silently: a round trip tells.
  return big5_to_qstring(out) == text;
}

std::string qstring_to_big5(const QString& text) {
  std::string out;
  qstring_to_big5(text, out);
  return out;
}

std::string big5_to_utf8(std::string_view bytes) { return big5_to_qstring(bytes).toStdString(); }

std::string utf8_to_big5(std::string_view utf8) {
  return qstring_to_big5(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace lbl
