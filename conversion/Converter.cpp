#include "conversion/Converter.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>
#include <functional>

#include "catalogue/CodePage.h"
#include "conversion/UnitDefinition.h"
#include "engine/Chars.h"
#include "engine/ExpEval.h"
#include "numbers/Evaluation.h"
#include "numbers/ExactNumber.h"
#include "numbers/NumberFormat.h"
#include "numbers/TypedNumber.h"

namespace {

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

// Rounded once, for showing: an exact result from its own digits, any other from its extended value.
QString Formatted(const TNumber& result, const QString& precision, QChar separator) {
  const bool general = precision.isEmpty() || precision == u"-" || precision == u" ";
  bool valid = general || std::all_of(precision.cbegin(), precision.cend(),
                                      [](QChar c) { return IsDigit(AsciiOnly(c.unicode())); });
  const int decimals = general ? 0 : valid ? precision.toInt(&valid) : -1;
  if (!valid || decimals > 12)
    throw EConvertError(
        ToCodePage(QStringLiteral("Format '%.%1f' invalid or incompatible with argument").arg(precision)));
  if (result.Exact) {
    TDecimalDigits digits = TruncatedDigits(*result.Exact, FormatDigits);
    return general ? FormatGeneral(std::move(digits), separator)
                   : FormatFixed(std::move(digits), decimals, separator);
  }
  return general ? FormatGeneral(result.Value, separator) : FormatFixed(result.Value, decimals, separator);
}

// The result of one run.
TNumber Converted(const TDataRec& in, const TDataRec& out, const QString& input, QChar decimalSeparator) {
  const TNumber value = Evaluated([&] { return EvaluateInput(input, decimalSeparator); }, QString());
  const TUnitDefinition inDefinition(in.Value);
  const TUnitDefinition outDefinition(out.Value);

  // The input value in the base unit.
  const TNumber base = inDefinition.IsFormula()
                           ? Evaluated([&] { return inDefinition.ToBase(value); }, in.Name)
                           : Product(value, Evaluated([&] { return inDefinition.Factor(); }, in.Name));
  if (outDefinition.IsFormula())
    return Evaluated([&] { return outDefinition.FromBase(base, !inDefinition.IsFormula()); }, out.Name);
  return Quotient(base, Evaluated([&] { return outDefinition.Factor(); }, out.Name));
}

}  // namespace

TConversion RunConversion(const TGroups& groups, int category, int inIndex, int outIndex,
                          const QString& input, const QString& precision, QChar decimalSeparator) {
  TConversion run;
  const TDataRec* in = UnitAt(groups, category, inIndex);
  const TDataRec* out = UnitAt(groups, category, outIndex);
  run.InLabel = in ? in->Name : QStringLiteral(" ");
  run.OutLabel = out ? out->Name : QStringLiteral(" ");
  if (input.isEmpty() || !in || !out) return run;
  try {
    run.Output = Formatted(Converted(*in, *out, input, decimalSeparator), precision, decimalSeparator);
  } catch (const TRunFault& fault) {
    run.Error = fault.Message;
  } catch (const std::exception& error) {
    // Engine messages are texts of the code page like all its texts.
    run.Error = FromCodePage(error.what());
  }
  return run;
}
