/*
 * Reads a program's numbered texts from a tab-separated Qt resource into a hash, turning their
 * escapes into characters, and looks them up by number plus the offset set on the table.
 * language_offset picks that offset from the first character of WORDS in the configuration's
 * global section.
 */
#include "i18n/string_table.h"

#include <QFile>

#include "config/keyed_record_file.h"

namespace lbl {

namespace {

// Turns the C escapes kept in the tables (\n, \t, \\, \") into characters.
QString unescape(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text[i];
    // A backslash at the very end, or before any other character, is copied as it is, and the next
    // character is then copied on its own turn, so "\q" stays two characters.
    if (c == u'\\' && i + 1 < text.size()) {
      QChar next = text[i + 1];
      if (next == u'n') {
        out += u'\n';
        ++i;
        continue;
      }
      if (next == u't') {
        out += u'\t';
        ++i;
        continue;
      }
      if (next == u'\\') {
        out += u'\\';
        ++i;
        continue;
      }
      if (next == u'"') {
        out += u'"';
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace

StringTable StringTable::parse(QByteArrayView tsv) {
  StringTable table;
  const QString text = QString::fromUtf8(tsv);
  for (QStringView line : QStringView(text).split(u'\n')) {
    // Lines ending in CR LF lose the CR here, so their texts do not end in a carriage return.
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    qsizetype tab = line.indexOf(u'\t');
    // A tab at 0 (empty number) or no tab at all (-1) skips the line.
    if (tab <= 0) continue;
    bool ok = false;
    int number = line.left(tab).toInt(&ok);
    // A number that does not parse drops the line; a repeated number replaces the earlier text.
    if (ok) table.texts_.insert(number, unescape(line.mid(tab + 1)));
  }
  return table;
}

StringTable StringTable::load(const QString& program) {
  QFile file(QStringLiteral(":/strings/%1.tsv").arg(program));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return parse(file.readAll());
}

QString StringTable::text(int number) const {
  auto it = texts_.constFind(number + offset_);
  // With offset 400, a missing text(5) shows as "[405]".
  if (it == texts_.constEnd()) return QStringLiteral("[%1]").arg(number + offset_);
  return *it;
}

QString StringTable::format(int number, const QString& argument) const {
  QString t = text(number);
  // Only the first "%s" is replaced; any later ones stay in the text.
  qsizetype at = t.indexOf(QStringLiteral("%s"));
  if (at >= 0) t.replace(at, 2, argument);
  return t;
}

int language_offset(const std::filesystem::path& config_path, int step) {
  std::string words = key_value(config_path, kGlobalFirst, kGlobalLast, "WORDS", 0);
  // Only the first character counts; an empty WORDS gives 2 * step, 800 with the default step.
  char first = words.empty() ? '\0' : words[0];
  if (first == '0') return 0;
  if (first == '1') return step;
  return 2 * step;
}

}  // namespace lbl
