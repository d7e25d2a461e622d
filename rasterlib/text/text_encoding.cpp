/*
 * Turns the model's Big5 bytes into QStrings, taking pure ASCII directly as Latin-1, and splits
 * values into lines.
 */
#include "rasterlib/text/text_encoding.h"

#include <QStringList>

#include "text/big5.h"

namespace lbl::raster {

QString readable_qstring(std::string_view big5) {
  for (char c : big5)
    if (static_cast<unsigned char>(c) >= 0x80) return big5_to_qstring(big5);
  return QString::fromLatin1(big5.data(), static_cast<qsizetype>(big5.size()));
}

QStringList text_lines(std::string_view big5) {
  QStringList lines = readable_qstring(big5).split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  return lines;
}

bool is_blank(std::string_view text) {
  for (char c : text)
    if (c != ' ') return false;
  return true;
}

}  // namespace lbl::raster
