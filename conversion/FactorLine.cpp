#include "conversion/FactorLine.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "conversion/CurrencyRates.h"
#include "conversion/NumberFormat.h"
#include "conversion/UnitDefinition.h"
#include "conversion/UnitSearch.h"
#include "engine/Chars.h"

namespace {

// The value in the base unit of `value` input units, and back from the base unit to output units.
long double ToBase(const TUnitDefinition& unit, long double value) {
  if (!unit.IsFormula()) return value * unit.Factor().Value;
  return unit.ToBase(FormatGeneral(value, u'.', 1)).Value;
}

long double FromBase(const TUnitDefinition& unit, long double value) {
  if (!unit.IsFormula()) return value / unit.Factor().Value;
  return unit.FromBase(FormatGeneral(value, u'.', 1)).Value;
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

QString Number(long double value, QChar separator) {
  return FormatGeneral(value, separator);
}

}  // namespace

QString FactorLine(const TDataRec& in, const TDataRec& out, QChar separator) {
  const TUnitDefinition from(in.Value);
  const TUnitDefinition to(out.Value);
  try {
    if (!from.IsFormula() && !to.IsFormula()) {
      const long double factor = from.Factor().Value / to.Factor().Value;
      if (!std::isfinite(factor)) return {};
      bool exact = false;
      QString digits = EighteenDigits(factor, exact);
      // Very small and very large exact factors are written as the result is, "1E-010".
      if (exact && digits.contains(u'e')) digits = Number(factor, u'.');
      if (exact)
        return QCoreApplication::translate("FactorLine", "1 %1 = %2 %3 · přesně")
            .arg(in.Name, digits.replace(u'.', separator), out.Name);
      return QCoreApplication::translate("FactorLine", "1 %1 ≈ %2 %3")
          .arg(in.Name, Number(factor, separator), out.Name);
    }
    // A formula pair: the relation as a straight line out = in × a + b, read off three points.
    const auto relation = [&](long double x) { return FromBase(to, ToBase(from, x)); };
    const long double b = relation(0);
    const long double a = relation(1) - b;
    const long double check = relation(2);
    const long double scale = std::max({std::fabs(a), std::fabs(b), 1.0L});
    if (!std::isfinite(check) || std::fabs(check - (2 * a + b)) > 1e-9L * scale) return {};
    QString line = Symbol(out.Name) + QStringLiteral(" = ") + Symbol(in.Name);
    if (std::fabs(a - 1) > 1e-15L) line += QStringLiteral(" × ") + Number(a, separator);
    if (std::fabs(b) > 1e-12L * scale)
      line += (b < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ")) + Number(std::fabs(b), separator);
    return line;
  } catch (const std::exception&) {
    return {};
  }
}

QString FactorLine(const TGroupRec& category, qsizetype in, qsizetype out, QChar separator, QDate today) {
  const TDataRec& from = category.Units[in];
  const TDataRec& to = category.Units[out];
  QString line = FactorLine(from, to, separator);
  const std::optional<TRatesNote> rates = RatesNoteOf(category);
  if (!line.isEmpty() && rates && IsCurrencyUnit(from) && IsCurrencyUnit(to))
    line += QStringLiteral(" · ") + RatesDateNote(*rates, today);
  return line;
}
