#include "numbers/NumberFormat.h"

#include "engine/Chars.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using TDecimal = TDecimalDigits;

constexpr int ExtendedDigits = 18;

bool IsDigit(QChar c) {
  return ::IsDigit(AsciiOnly(c.unicode()));
}

// Keeps the first `keep` digits, rounding half away from zero, and drops trailing zeros.
void RoundTo(TDecimal& number, int keep) {
  if (keep >= static_cast<int>(number.Digits.size())) return;
  const bool up = keep >= 0 && number.Digits[static_cast<std::size_t>(keep)] >= '5';
  number.Digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
  if (up) {
    while (!number.Digits.empty() && number.Digits.back() == '9') number.Digits.pop_back();
    if (number.Digits.empty()) {
      number.Digits.push_back('1');
      ++number.Exponent;
    } else {
      ++number.Digits.back();
    }
  }
  while (!number.Digits.empty() && number.Digits.back() == '0') number.Digits.pop_back();
  if (number.IsZero()) number = {};
}

TDecimal ToDecimal(long double value) {
  // Enough digits beyond the 18 kept that rounding them is rounding the value itself.
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", ExtendedDigits + 6, value);
  TDecimal number;
  const char* c = text;
  if (*c == '-') {
    number.Negative = true;
    ++c;
  }
  // The decimal point is whatever the C locale of the moment makes it: only the digits count.
  for (; *c != 'e'; ++c)
    if (IsDigit(*c)) number.Digits += *c;
  number.Exponent = std::atoi(c + 1) + 1;
  if (number.Digits.find_first_not_of('0') == std::string::npos) return {};
  RoundTo(number, ExtendedDigits);
  return number;
}

QString Sign(const TDecimal& number) {
  return number.Negative ? QStringLiteral("-") : QString();
}

QString Scientific(const TDecimal& number, QChar separator, int exponentDigits) {
  QString text = Sign(number) + QChar::fromLatin1(number.Digits.front());
  if (number.Digits.size() > 1) text += separator + QString::fromLatin1(number.Digits.substr(1));
  const int exponent = number.Exponent - 1;
  text += u'E';
  if (exponent < 0) text += u'-';
  return text + QStringLiteral("%1").arg(std::abs(exponent), exponentDigits, 10, QChar(u'0'));
}

// The digit at a position counted from the first digit; zeros before and after.
char DigitAt(const TDecimal& number, int position) {
  if (position < 0 || position >= static_cast<int>(number.Digits.size())) return '0';
  return number.Digits[static_cast<std::size_t>(position)];
}

// Plain notation: the integer part (at least "0") and `decimals` digits after the separator, or, with
// decimals below 0, as many as there are.
QString Plain(const TDecimal& number, QChar separator, int decimals) {
  QString text = Sign(number);
  if (number.Exponent <= 0) text += u'0';
  for (int i = 0; i < number.Exponent; ++i) text += QChar::fromLatin1(DigitAt(number, i));
  const int fraction = decimals >= 0 ? decimals : static_cast<int>(number.Digits.size()) - number.Exponent;
  if (fraction <= 0) return text;
  text += separator;
  for (int i = 0; i < fraction; ++i) text += QChar::fromLatin1(DigitAt(number, number.Exponent + i));
  return text;
}

// Whether a number text of digits, point and exponent lies below 1 in magnitude, by its decimal exponent.
bool BelowOne(const std::string& number) {
  const std::size_t e = number.find('e');
  const std::string mantissa = number.substr(0, e);
  const std::size_t firstDigit = mantissa.find_first_of("123456789");
  if (firstDigit == std::string::npos) return true;
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  long long exponent = static_cast<long long>(point) - static_cast<long long>(firstDigit);
  if (point < firstDigit) ++exponent;
  if (e != std::string::npos) {
    const std::string written = number.substr(e + 1);
    // An exponent too long to read is far beyond either end of the range.
    if (written.size() > 12) return written.front() == '-';
    exponent += std::stoll(written);
  }
  return exponent <= 0;
}

}  // namespace

std::optional<long double> ReadNumber(QStringView text) {
  qsizetype i = 0;
  const qsizetype size = text.size();
  while (i < size && text[i] == u' ') ++i;
  std::string number;
  if (i < size && (text[i] == u'+' || text[i] == u'-')) number += static_cast<char>(text[i++].unicode());
  // A 0 before the digits makes a lone point, or one without digits before it, a number for strtold too.
  number += '0';
  const qsizetype integerStart = i;
  for (; i < size && IsDigit(text[i]); ++i) number += static_cast<char>(text[i].unicode());
  const bool point = i < size && text[i] == u'.';
  if (point)
    for (number += '.', ++i; i < size && IsDigit(text[i]); ++i)
      number += static_cast<char>(text[i].unicode());
  if (!point && i == integerStart) return std::nullopt;
  if (i < size && (text[i] == u'E' || text[i] == u'e')) {
    number += 'e';
    ++i;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) number += static_cast<char>(text[i++].unicode());
    if (i == size || !IsDigit(text[i])) return std::nullopt;
    for (; i < size && IsDigit(text[i]); ++i) number += static_cast<char>(text[i].unicode());
  }
  if (i != size) return std::nullopt;
  // from_chars reads the same in every locale and takes no "+".
  const char* first = number.data() + (number.front() == '+' ? 1 : 0);
  long double value = 0;
  const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too small for extended precision is 0, as it is for the engine; too large is no number.
    if (!BelowOne(number)) return std::nullopt;
    return number.front() == '-' ? -0.0L : 0.0L;
  }
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

QString FormatGeneral(long double value, QChar separator, int exponentDigits) {
  return FormatGeneral(ToDecimal(value), separator, exponentDigits);
}

QString FormatFixed(long double value, int decimals, QChar separator) {
  return FormatFixed(ToDecimal(value), decimals, separator);
}

QString FormatGeneral(TDecimalDigits number, QChar separator, int exponentDigits) {
  RoundTo(number, 15);
  if (number.IsZero()) return QStringLiteral("0");
  if (number.Exponent >= -3 && number.Exponent <= 15) return Plain(number, separator, -1);
  return Scientific(number, separator, exponentDigits);
}

QString FormatFixed(TDecimalDigits number, int decimals, QChar separator) {
  if (number.Exponent > ExtendedDigits) {
    RoundTo(number, ExtendedDigits);
    return Scientific(number, separator, decimals <= 4 ? decimals : 0);
  }
  RoundTo(number, number.Exponent + decimals);
  return Plain(number, separator, decimals);
}

QString FormatAllDigits(const TDecimalDigits& number, QChar separator) {
  return number.IsZero() ? QStringLiteral("0") : Plain(number, separator, -1);
}

QString ScientificBeyond(const QString& number, int wholeDigits, QChar separator, int exponentDigits) {
  TDecimal digits;
  qsizetype at = 0;
  if (at < number.size() && number[at] == u'-') {
    digits.Negative = true;
    ++at;
  }
  int whole = 0;
  for (; at < number.size() && IsDigit(number[at]); ++at, ++whole)
    digits.Digits += static_cast<char>(number[at].unicode());
  if (at < number.size() && number[at] == separator)
    for (++at; at < number.size() && IsDigit(number[at]); ++at)
      digits.Digits += static_cast<char>(number[at].unicode());
  if (at != number.size() || whole <= wholeDigits) return number;
  const std::size_t first = digits.Digits.find_first_not_of('0');
  if (first == std::string::npos) return number;
  digits.Digits.erase(0, first);
  digits.Exponent = whole - static_cast<int>(first);
  while (digits.Digits.back() == '0') digits.Digits.pop_back();
  return Scientific(digits, separator, exponentDigits);
}

QString GroupedThousands(const QString& number, QChar separator) {
  // The whole part runs from the first digit to the separator or the exponent.
  qsizetype start = 0;
  while (start < number.size() && !IsDigit(number[start])) ++start;
  qsizetype end = start;
  while (end < number.size() && IsDigit(number[end])) ++end;
  if (end < number.size() && number[end] != separator && number[end] != u'E') return number;
  QString grouped = number;
  for (qsizetype at = end - 3; at > start; at -= 3) grouped.insert(at, QChar(0x202F));
  return grouped;
}
