#include "conversion/FactorLine.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "catalogue/UnitSearch.h"
#include "conversion/UnitDefinition.h"
#include "currency/CurrencyRates.h"
#include "engine/Chars.h"
#include "numbers/ExactNumber.h"
#include "numbers/NumberFormat.h"

namespace {

// The value in the base unit of `value` input units, and back from the base unit to output units.
TNumber ToBase(const TUnitDefinition& unit, const TNumber& value) {
  if (!unit.IsFormula()) return Product(value, unit.Factor());
  return unit.ToBase(value);
}

TNumber FromBase(const TUnitDefinition& unit, const TNumber& value, bool wholeAsInteger) {
  if (!unit.IsFormula()) return Quotient(value, unit.Factor());
  return unit.FromBase(value, wholeAsInteger);
}

TNumber Whole(int value) {
  return {static_cast<long double>(value), mpq_class(value)};
}

// Whether the decimal digits of the number end, within 18 of them.
bool EndsWithin18Digits(const mpq_class& value) {
  mpz_class denominator = value.get_den();
  mpz_class prime = 2;
  mpz_remove(denominator.get_mpz_t(), denominator.get_mpz_t(), prime.get_mpz_t());
  prime = 5;
  mpz_remove(denominator.get_mpz_t(), denominator.get_mpz_t(), prime.get_mpz_t());
  return denominator == 1 && TruncatedDigits(value, 19).Digits.size() <= 18;
}

// An exact factor with every digit; very small and very large ones as the result is written, "1E-010".
QString ExactFactor(const mpq_class& value, QChar separator) {
  TDecimalDigits digits = TruncatedDigits(value, 19);
  if (digits.Exponent < -3 || digits.Exponent > 18) return FormatGeneral(std::move(digits), separator);
  return FormatAllDigits(digits, separator);
}

// Up to 18 significant digits, trailing zeros dropped; exact when fewer digits than that were needed.
QString EighteenDigits(long double value, bool& exact) {
  char text[64];
  std::snprintf(text, sizeof text, "%.18Lg", value);
  int digits = 0;
  for (const char* c = text; *c != '\0' && *c != 'e'; ++c)
    if (IsDigit(*c)) ++digits;
  // Leading zeros of a fraction ("0.001") are no significant digits.
  for (const char* c = text; *c == '0' || *c == '.' || *c == '-'; ++c)
    if (*c == '0') --digits;
  exact = digits < 18;
  return QString::fromLatin1(text);
}

// A unit as a formula names it: its symbol, or its whole name when it has none.
QString Symbol(const QString& name) {
  const QString symbol = UnitSymbol(name);
  return symbol.isEmpty() ? name : symbol;
}

QString Number(const TNumber& value, QChar separator) {
  if (value.Exact) return FormatGeneral(TruncatedDigits(*value.Exact, FormatDigits), separator);
  return FormatGeneral(value.Value, separator);
}

// A formula pair as a straight line out = in × a + b, when it is one: a and b from three points.
QString Line(const TDataRec& in, const TDataRec& out, QChar separator) {
  const std::shared_ptr<const TUnitDefinition> fromUnit = DefinitionOf(in);
  const std::shared_ptr<const TUnitDefinition> toUnit = DefinitionOf(out);
  const TUnitDefinition& from = *fromUnit;
  const TUnitDefinition& to = *toUnit;
  const auto relation = [&](int x) { return FromBase(to, ToBase(from, Whole(x)), !from.IsFormula()); };
  const TNumber at0 = relation(0);
  const TNumber at1 = relation(1);
  const TNumber at2 = relation(2);
  TNumber a;
  const TNumber& b = at0;
  bool one = false;
  bool noOffset = false;
  if (at0.Exact && at1.Exact && at2.Exact) {
    const mpq_class slope = *at1.Exact - *at0.Exact;
    if (*at2.Exact - *at1.Exact != slope) return {};
    a = {Approximated(slope), slope};
    one = slope == 1;
    noOffset = *at0.Exact == 0;
  } else {
    a.Value = at1.Value - at0.Value;
    const long double scale = std::max({std::fabs(a.Value), std::fabs(b.Value), 1.0L});
    if (!std::isfinite(at2.Value) || std::fabs(at2.Value - (2 * a.Value + b.Value)) > 1e-9L * scale)
      return {};
    one = std::fabs(a.Value - 1) <= 1e-15L;
    noOffset = std::fabs(b.Value) <= 1e-12L * scale;
  }
  QString line = Symbol(out.Name) + QStringLiteral(" = ") + Symbol(in.Name);
  // A falling line's slope takes the same minus sign as the offset, not the hyphen of a number to copy.
  if (!one) {
    QString slope = Number(a, separator);
    if (slope.startsWith(u'-')) slope[0] = QChar(0x2212);
    line += QStringLiteral(" × ") + slope;
  }
  if (!noOffset) {
    const bool negative = b.Value < 0;
    TNumber magnitude = b;
    magnitude.Value = std::fabs(b.Value);
    if (magnitude.Exact) magnitude.Exact = abs(*b.Exact);
    line += (negative ? QStringLiteral(" − ") : QStringLiteral(" + ")) + Number(magnitude, separator);
  }
  return line;
}

}  // namespace

QString FactorLine(const TDataRec& in, const TDataRec& out, QChar separator) {
  const std::shared_ptr<const TUnitDefinition> fromUnit = DefinitionOf(in);
  const std::shared_ptr<const TUnitDefinition> toUnit = DefinitionOf(out);
  const TUnitDefinition& from = *fromUnit;
  const TUnitDefinition& to = *toUnit;
  try {
    if (from.IsFormula() || to.IsFormula()) return Line(in, out, separator);
    const TNumber factor = Quotient(from.Factor(), to.Factor());
    if (!std::isfinite(factor.Value)) return {};
    bool exact = false;
    QString digits;
    if (factor.Exact) {
      exact = EndsWithin18Digits(*factor.Exact);
      if (exact) digits = ExactFactor(*factor.Exact, separator);
    } else {
      digits = EighteenDigits(factor.Value, exact);
      // Very small and very large exact factors are written as the result is, "1E-010".
      if (exact && digits.contains(u'e')) digits = Number(factor, u'.');
      digits.replace(u'.', separator);
    }
    if (exact)
      return QCoreApplication::translate("FactorLine", "1 %1 = %2 %3 · přesně")
          .arg(in.Name, digits, out.Name);
    return QCoreApplication::translate("FactorLine", "1 %1 ≈ %2 %3")
        .arg(in.Name, Number(factor, separator), out.Name);
  } catch (const std::exception&) {
    return {};
  }
}

QString FactorLine(const TGroupRec& category, qsizetype in, qsizetype out, QChar separator, QDate today) {
  const TDataRec& from = category.Units[in];
  const TDataRec& to = category.Units[out];
  QString line = FactorLine(from, to, separator);
  if (line.isEmpty() || !IsCurrencyUnit(from) || !IsCurrencyUnit(to)) return line;
  // The factor is as old as the older of the two rates.
  if (const std::optional<TRatesNote> rates = RatesNoteOf(category, from, to))
    line += QStringLiteral(" · ") + RatesDateNote(*rates, today);
  return line;
}
