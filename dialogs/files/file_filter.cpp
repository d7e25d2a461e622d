/*
 * Splits a filter at "|" into description and pattern pairs, and each pattern field at ";",
 * mapping "*.*" to "*". "Labels|*.lei;*.*|All|" gives Labels with "*.lei" and "*", and All with
 * "*", because an empty pattern field falls back to "*".
 */
#include "dialogs/files/file_filter.h"

namespace lbl {

std::vector<FileFilterEntry> parse_file_filter(const QString& filter) {
  std::vector<FileFilterEntry> entries;
  const QStringList parts = filter.split(u'|');
  // A description left without a pattern field after complete pairs is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    FileFilterEntry entry{parts[i].trimmed(), {}};
    for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
      QString pattern = p.trimmed();
      entry.patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    if (entry.patterns.isEmpty()) entry.patterns << QStringLiteral("*");
    entries.push_back(entry);
  }
  // A string without any "|" becomes one entry whose description is the pattern list itself.
  if (entries.empty() && !filter.trimmed().isEmpty()) {
    // A bare pattern list without descriptions.
    FileFilterEntry entry{filter.trimmed(), {}};
    for (const QString& p : filter.split(u';', Qt::SkipEmptyParts))
      entry.patterns << (p.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : p.trimmed());
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace lbl
