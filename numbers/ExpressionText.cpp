#include "numbers/ExpressionText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Chars.h"
#include "engine/ExpEval.h"
#include "numbers/EvaluationFault.h"
#include "numbers/ExactNumber.h"
#include "numbers/NumberFormat.h"

namespace {

bool IsDigit(QChar c) {
  return ::IsDigit(AsciiOnly(c.unicode()));
}

bool IsLetter(QChar c) {
  return ::IsLetter(AsciiOnly(c.unicode()));
}

bool IsHexDigit(QChar c) {
  return ::IsHexDigit(AsciiOnly(c.unicode()));
}

// The end of the token that starts at `start`, read as the engine reads names, numbers and quoted texts.
qsizetype TokenEnd(const QString& text, qsizetype start) {
  const qsizetype size = text.size();
  qsizetype i = start;
  const QChar first = text[i++];
  if (first == u'\'') {
    // Inside a quoted text, a doubled quote is a quote.
    while (i < size) {
      if (text[i++] != u'\'') continue;
      if (i < size && text[i] == u'\'')
        ++i;
      else
        break;
    }
  } else if (IsLetter(first)) {
    while (i < size && (IsLetter(text[i]) || IsDigit(text[i]))) ++i;
  } else if (first == u'$') {
    while (i < size && IsHexDigit(text[i])) ++i;
  } else if (IsDigit(first) || first == u'.') {
    while (i < size && (IsDigit(text[i]) || text[i] == u'.')) ++i;
    if (i < size && (text[i] == u'E' || text[i] == u'e')) {
      qsizetype exponent = i + 1;
      if (exponent < size && (text[exponent] == u'+' || text[exponent] == u'-')) ++exponent;
      if (exponent < size && IsDigit(text[exponent])) {
        i = exponent;
        while (i < size && IsDigit(text[i])) ++i;
      }
    }
  }
  return i;
}

}  // namespace

QStringList AroundX(const QString& formula) {
  QStringList parts{QString()};
  for (qsizetype start = 0; start < formula.size();) {
    const qsizetype end = TokenEnd(formula, start);
    const QStringView token = QStringView(formula).sliced(start, end - start);
    if (token == u"X" || token == u"x")
      parts.append(QString());
    else
      parts.back() += token;
    start = end;
  }
  return parts;
}

QString Substituted(const QString& formula, const QString& value) {
  return AroundX(formula).join(value);
}

QString WithFloatLiterals(const QString& expression) {
  QString result;
  result.reserve(expression.size() + 8);
  for (qsizetype start = 0; start < expression.size();) {
    const qsizetype end = TokenEnd(expression, start);
    const QStringView token = QStringView(expression).sliced(start, end - start);
    if (token.startsWith(u'$') && token.size() > 1) {
      // A hexadecimal literal is an Integer of 32 bits, the upper half of them negative.
      result += QString::number(static_cast<std::int32_t>(token.sliced(1).toUInt(nullptr, 16)));
      result += u".0";
    } else {
      result += token;
      if (std::all_of(token.begin(), token.end(), [](QChar c) { return IsDigit(c); })) result += u".0";
    }
    start = end;
  }
  return result;
}

QString WithEngineLiterals(const QString& expression, bool refuseBeyondRange) {
  // A number as the engine reads one that is no Integer: digits, a point or an exponent.
  const auto decimal = [](QStringView token) {
    return !token.isEmpty() && IsDigit(token.front()) && token.count(u'.') <= 1 && !token.contains(u'+') &&
           (token.contains(u'.') || token.contains(u'E', Qt::CaseInsensitive));
  };
  QString result;
  result.reserve(expression.size());
  for (qsizetype start = 0; start < expression.size();) {
    const qsizetype end = TokenEnd(expression, start);
    const QStringView token = QStringView(expression).sliced(start, end - start);
    start = end;
    if (!decimal(token)) {
      result += token;
      continue;
    }
    const std::optional<long double> value = ReadNumber(token);
    // Beyond the extended range is far beyond a double's, unless it is a negative exponent.
    const bool tiny = !value && token.contains(u'-');
    const bool beyond = !tiny && (!value || !std::isfinite(static_cast<double>(*value)));
    if (beyond && refuseBeyondRange)
      throw EEvaluation({TEvaluationFault::TKind::OutOfRange, expression, token.toString()});
    if (beyond || token.size() <= MaxNumberLength)
      result += token;
    else
      result += QString::fromLatin1(EngineText(value.value_or(0), false));
  }
  return result;
}
