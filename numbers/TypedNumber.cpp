#include "numbers/TypedNumber.h"

#include <QCoreApplication>

#include "engine/Chars.h"

namespace {

bool IsDigit(QChar c) {
  return ::IsDigit(AsciiOnly(c.unicode()));
}

// The first number of the text whose only comma stands after one to three digits, the first not 0, and
// before exactly three: "1,000", "12,500". Empty when there is none.
QString AmbiguousNumber(const QString& text) {
  for (qsizetype start = 0; start < text.size();) {
    if (!IsDigit(text[start]) && text[start] != u',' && text[start] != u'.') {
      ++start;
      continue;
    }
    qsizetype end = start;
    while (end < text.size() && (IsDigit(text[end]) || text[end] == u',' || text[end] == u'.')) ++end;
    const QStringView number = QStringView(text).sliced(start, end - start);
    // A number that follows a letter is part of a name ("X1,000" is no number of its own).
    const bool named = start > 0 && text[start - 1].isLetter();
    start = end;
    const qsizetype comma = number.indexOf(u',');
    if (named || comma < 1 || comma > 3 || number.count(u',') != 1 || number.contains(u'.') ||
        number.front() == u'0' || number.size() - comma - 1 != 3)
      continue;
    return number.toString();
  }
  return {};
}

}  // namespace

QString WithoutGrouping(const QString& typed, QChar decimalSeparator) {
  QString text = typed;
  for (QChar& c : text)
    if (c.isSpace()) c = u' ';
  if (decimalSeparator == u'.') {
    QString compact = text;
    compact.remove(u' ');
    if (const QString number = AmbiguousNumber(compact); !number.isEmpty())
      throw EEvaluation({TEvaluationFault::TKind::Ambiguous, typed, number});
  }
  return text;
}

TNumber EvaluateInput(const QString& typed, QChar decimalSeparator) {
  return EvaluateNumber(WithoutGrouping(typed, decimalSeparator));
}
