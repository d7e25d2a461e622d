#pragma once
// File type filters written as in the string tables:
// "description|pattern|description|pattern", several patterns of one entry
// separated by ";". "*.*" stands for every file, also those without a dot.

#include <QString>
#include <QStringList>
#include <vector>

namespace lbl {

struct FileFilterEntry {
  QString description;
  QStringList patterns;
};

std::vector<FileFilterEntry> parse_file_filter(const QString& filter);

}  // namespace lbl
