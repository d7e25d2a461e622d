/*
 * Formats a printf-like pattern from a list of variant arguments. format_message walks the pattern
 * and copies plain text. For each conversion it reads flags, width and precision, takes the next
 * argument through as_text, as_integer or as_real, and aligns the result with pad.
 */
#include "i18n/message_format.h"

#include <vector>

namespace lbl {

namespace {

QString as_text(const MessageArg* arg) {
  if (!arg) return {};
  if (auto s = std::get_if<QString>(arg)) return *s;
  if (auto n = std::get_if<long long>(arg)) return QString::number(*n);
  return QString::number(std::get<double>(*arg));
}

// Doubles are truncated toward zero, so 2.9 gives 2; a string that does not parse as an integer
// gives 0.
long long as_integer(const MessageArg* arg) {
  if (!arg) return 0;
  if (auto n = std::get_if<long long>(arg)) return *n;
  if (auto d = std::get_if<double>(arg)) return static_cast<long long>(*d);
  return std::get<QString>(*arg).toLongLong();
}

double as_real(const MessageArg* arg) {
  if (!arg) return 0.0;
  if (auto d = std::get_if<double>(arg)) return *d;
  if (auto n = std::get_if<long long>(arg)) return static_cast<double>(*n);
  return std::get<QString>(*arg).toDouble();
}

// Left alignment always pads with spaces. Zero fill keeps a sign in front: "-42" at width 6 gives
// "-00042".
QString pad(QString text, int width, bool left, QChar fill) {
  if (text.size() >= width) return text;
  QString padding(width - text.size(), fill);
  if (left) return text + QString(width - text.size(), u' ');
  if (fill == u'0' && (text.startsWith(u'-') || text.startsWith(u'+'))) return text.left(1) + padding + text.mid(1);
  return padding + text;
}

}  // namespace

QString format_message(QStringView pattern, std::initializer_list<MessageArg> args) {
  std::vector<const MessageArg*> list;
  for (const MessageArg& a : args) list.push_back(&a);
  std::size_t next = 0;
  // Once the list is used up, take returns null, which each conversion formats as empty text or 0.
  auto take = [&]() -> const MessageArg* { return next < list.size() ? list[next++] : nullptr; };

  QString out;
  out.reserve(pattern.size() + 16);
  const qsizetype n = pattern.size();
  for (qsizetype i = 0; i < n; ++i) {
    QChar c = pattern[i];
    // A lone '%' at the very end of the pattern is copied as it is.
    if (c != u'%' || i + 1 >= n) {
      out += c;
      continue;
    }
    qsizetype j = i + 1;
    if (pattern[j] == u'%') {
      out += u'%';
      i = j;
      continue;
    }
    bool left = false, zero = false;
    // The '+' and ' ' flags are accepted but have no effect.
    for (; j < n && (pattern[j] == u'-' || pattern[j] == u'0' || pattern[j] == u'+' || pattern[j] == u' '); ++j) {
      if (pattern[j] == u'-') left = true;
      if (pattern[j] == u'0') zero = true;
    }
    int width = 0;
    // The width stops growing once it reaches 1000. A digit still left is then read as the
    // conversion character and copied as unknown text.
    for (; j < n && pattern[j].isDigit() && width < 1000; ++j) width = width * 10 + pattern[j].digitValue();
    int precision = -1;
    if (j < n && pattern[j] == u'.') {
      precision = 0;
      for (++j; j < n && pattern[j].isDigit() && precision < 100; ++j)
        precision = precision * 10 + pattern[j].digitValue();
    }
    while (j < n && (pattern[j] == u'l' || pattern[j] == u'h')) ++j;
    // A pattern that ends inside a conversion is copied from its '%' and nothing is consumed.
    if (j >= n) {
      out += pattern.mid(i);
      break;
    }
    QChar conv = pattern[j];
    QString piece;
    QChar fill = u' ';
    switch (conv.unicode()) {
      case u's':
        piece = as_text(take());
        if (precision >= 0) piece.truncate(precision);
        break;
      case u'd':
      case u'i':
      case u'u':
        piece = QString::number(as_integer(take()));
        // The '0' flag is ignored together with '-', so "%-05d" pads with spaces.
        if (zero && !left) fill = u'0';
        break;
      case u'f':
        // Without a precision six decimals are written: 2.5 gives "2.500000".
        piece = QString::number(as_real(take()), 'f', precision < 0 ? 6 : precision);
        if (zero && !left) fill = u'0';
        break;
      // A string gives its first character, a number gives that UTF-16 code unit, and a missing
      // argument gives empty text.
      case u'c': {
        const MessageArg* a = take();
        if (a && std::holds_alternative<QString>(*a))
          piece = std::get<QString>(*a).left(1);
        else if (a)
          piece = QChar(static_cast<char16_t>(as_integer(a)));
        break;
      }
      default:
        // Not a conversion we know: the text stays as it is.
        out += pattern.mid(i, j - i + 1);
        // No argument is consumed here, so the next conversion takes the one this one would have
        // used.
        i = j;
        continue;
    }
    out += pad(piece, width, left, fill);
    i = j;
  }
  return out;
}

}  // namespace lbl
