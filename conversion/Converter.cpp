#include "conversion/Converter.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

#include "conversion/CodePage.h"
#include "conversion/Evaluation.h"
#include "conversion/NumberFormat.h"
#include "conversion/UnitDefinition.h"
#include "engine/Chars.h"
#include "engine/CheckedArithmetic.h"
#include "engine/ExpEval.h"

namespace {

constexpr QChar Point = u'.';

// A value of the run that gives no number ends it with the reason, naming the unit where one is to blame.
struct TRunFault {
  QString Message;
};

TNumber Evaluated(const std::function<TNumber()>& evaluate, const QString& unitName) {
  try {
    return evaluate();
  } catch (const EEvaluation& error) {
    const QString reason = Described(error.Fault);
    if (unitName.isNull())
      throw TRunFault{QCoreApplication::translate("Converter", "Vstup nelze vyhodnotit: %1").arg(reason)};
    throw TRunFault{QCoreApplication::translate("Converter", "Jednotka „%1“ má chybnou definici: %2")
                        .arg(unitName, reason)};
  }
}

const TDataRec* UnitAt(const TGroups& groups, int category, int index) {
  if (category < 0 || category >= groups.size()) return nullptr;
  const QList<TDataRec>& units = groups[category].Units;
  return index >= 0 && index < units.size() ? &units[index] : nullptr;
}

QString Formatted(long double result, const QString& precision, QChar separator) {
  if (precision.isEmpty() || precision == u"-" || precision == u" ") return FormatGeneral(result, separator);
  bool valid = std::all_of(precision.cbegin(), precision.cend(),
                           [](QChar c) { return IsDigit(AsciiOnly(c.unicode())); });
  const int decimals = valid ? precision.toInt(&valid) : -1;
  if (!valid || decimals > 12)
    throw EConvertError(
        ToCodePage(QStringLiteral("Format '%.%1f' invalid or incompatible with argument").arg(precision)));
  return FormatFixed(result, decimals, separator);
}

// The result of one run.
long double Converted(const TDataRec& in, const TDataRec& out, const QString& input) {
  const TNumber value = Evaluated([&] { return EvaluateNumber(input); }, QString());
  const TUnitDefinition inDefinition(in.Value);
  const TUnitDefinition outDefinition(out.Value);

  long double result = 0;
  long double inFactor = 1;
  QString baseText;  // the input value in the base unit, for the output formula
  if (inDefinition.IsFormula()) {
    const TNumber base = Evaluated([&] { return inDefinition.ToBase(value.Text); }, in.Name);
    result = base.Value;
    baseText = base.Text;
  } else {
    inFactor = Evaluated([&] { return inDefinition.Factor(); }, in.Name).Value;
    baseText = FormatGeneral(CheckedProduct(value.Value, inFactor), Point, 1);
  }

  if (outDefinition.IsFormula())
    return Evaluated([&] { return outDefinition.FromBase(baseText); }, out.Name).Value;
  const long double outFactor = Evaluated([&] { return outDefinition.Factor(); }, out.Name).Value;
  if (inDefinition.IsFormula()) return CheckedQuotient(result, outFactor);
  return CheckedQuotient(CheckedProduct(value.Value, inFactor), outFactor);
}

}  // namespace

QString NormalizeNumber(const QString& text, QChar separator) {
  QString result;
  result.reserve(text.size() + 2);
  bool allDigits = true;
  for (const QChar c : text) {
    if (c == u' ') continue;
    if (c == u'.' || c == u',')
      result += separator;
    else
      result += c;
    if (!IsDigit(AsciiOnly(c.unicode()))) allDigits = false;
  }
  if (allDigits) result += u".0";
  return result;
}

TConversion RunConversion(const TGroups& groups, int category, int inIndex, int outIndex,
                          const QString& input, const QString& precision, QChar decimalSeparator) {
  TConversion run;
  const TDataRec* in = UnitAt(groups, category, inIndex);
  const TDataRec* out = UnitAt(groups, category, outIndex);
  run.InLabel = in ? in->Name : QStringLiteral(" ");
  run.OutLabel = out ? out->Name : QStringLiteral(" ");
  if (input.isEmpty() || !in || !out) return run;
  try {
    run.Output = Formatted(Converted(*in, *out, input), precision, decimalSeparator);
  } catch (const TRunFault& fault) {
    run.Error = fault.Message;
  } catch (const std::exception& error) {
    // Engine messages are texts of the code page like all its texts.
    run.Error = FromCodePage(error.what());
  }
  return run;
}
