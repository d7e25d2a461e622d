#pragma once
// The programs' string tables: resources/strings/<program>.tsv, one
// "number<TAB>text" per line, compiled in as Qt resources. Numbers 0-399 hold
// the Traditional Chinese texts, 400-799 the English and 800-1199 the
// Simplified Chinese ones; a program adds its language offset to every number.

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <filesystem>

#include "i18n/string_ids.h"

namespace lbl {

class StringTable {
 public:
  StringTable() = default;
  // The table compiled in for the program ("jobprint", …); empty when none.
  static StringTable load(const QString& program);
  static StringTable parse(QByteArrayView tsv);

  void set_offset(int offset) { offset_ = offset; }
  int offset() const { return offset_; }
  bool contains(int number) const { return texts_.contains(number + offset_); }
  // Text number + offset; a missing text shows as "[number]" so that it is noticed.
  QString text(int number) const;
  // The same with "%s" replaced by argument (the messages' only placeholder).
  QString format(int number, const QString& argument) const;
  int size() const { return static_cast<int>(texts_.size()); }
  const QHash<int, QString>& all() const { return texts_; }

 private:
  QHash<int, QString> texts_;
  int offset_ = 0;
};

// The language offset of the engine and the runners from WORDS in the global
// section: "0" gives 0, "1" gives 400, anything else 800. The front ends use
// a step of 200.
int language_offset(const std::filesystem::path& config_path, int step = 400);

}  // namespace lbl
