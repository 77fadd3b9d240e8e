// Number texts of the conversion: reading them into extended precision and writing results.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>
#include <string>

// Leading blanks, an optional sign, digits with an optional "." and more digits (either side may be
// missing, a lone "." is 0), an optional exponent "E"/"e" with an optional sign and at least one digit,
// nothing after. Nothing when the text is no such number or its value lies beyond the extended range.
std::optional<long double> ReadNumber(QStringView text);

// |value| = 0.Digits × 10^Exponent with a first digit that is not 0; no digits at all for zero.
struct TDecimalDigits {
  bool Negative = false;
  std::string Digits;
  int Exponent = 0;

  bool IsZero() const { return Digits.empty(); }
};

// The value, which must be finite, is first taken to the 18 significant digits that extended precision
// carries, so that a value meant as 1.005 rounds like 1.005 and not like its binary neighbour; each
// format then rounds those digits half away from zero.

// 15 significant digits; plain from 0.0001 to below 10^15, otherwise scientific ("1E-005") with the
// exponent padded to exponentDigits.
QString FormatGeneral(long double value, QChar separator, int exponentDigits = 3);
// Exactly `decimals` decimals; from 10^18 on scientific with up to 18 significant digits, the exponent
// padded to `decimals` digits when that is at most 4.
QString FormatFixed(long double value, int decimals, QChar separator);
// The same formats for digits that are already the value's own (cut off, not rounded), each rounded once.
QString FormatGeneral(TDecimalDigits number, QChar separator, int exponentDigits = 3);
QString FormatFixed(TDecimalDigits number, int decimals, QChar separator);
// Every digit, in plain notation ("0,000123").
QString FormatAllDigits(const TDecimalDigits& number, QChar separator);
// A number in plain notation as the formats above write it, in scientific notation with the same digits
// when its whole part has more than `wholeDigits` digits ("1609344000000000,000" → "1,609344E015");
// any other text as it is.
QString ScientificBeyond(const QString& number, int wholeDigits, QChar separator, int exponentDigits);
// The number of digits that the formats above need at most to round right.
constexpr int FormatDigits = 40;

// The number as Czech typography groups it: a narrow no-break space between groups of three digits of
// its whole part. Copying takes the plain number; this is for showing only.
QString GroupedThousands(const QString& number, QChar separator);
