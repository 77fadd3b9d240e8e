#include "conversion/Converter.h"

#include <QCoreApplication>
#include <exception>
#include <functional>

#include "catalogue/CodePage.h"
#include "conversion/UnitDefinition.h"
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
QString Formatted(const TNumber& result, const TResultFormat& format) {
  const std::optional<int> decimals = format.Decimals;
  if (decimals && (*decimals < 0 || *decimals > 12))
    throw EConvertError(
        ToCodePage(QStringLiteral("Format '%.%1f' invalid or incompatible with argument").arg(*decimals)));
  if (result.Exact) {
    TDecimalDigits digits = TruncatedDigits(*result.Exact, FormatDigits);
    return decimals ? FormatFixed(std::move(digits), *decimals, format.Separator)
                    : FormatGeneral(std::move(digits), format.Separator);
  }
  return decimals ? FormatFixed(result.Value, *decimals, format.Separator)
                  : FormatGeneral(result.Value, format.Separator);
}

// The result of one run.
TNumber Converted(const TDataRec& in, const TDataRec& out, const QString& input, QChar decimalSeparator) {
  const TNumber value = Evaluated([&] { return EvaluateInput(input, decimalSeparator); }, QString());
  const std::shared_ptr<const TUnitDefinition> inUnit = DefinitionOf(in);
  const std::shared_ptr<const TUnitDefinition> outUnit = DefinitionOf(out);
  const TUnitDefinition& inDefinition = *inUnit;
  const TUnitDefinition& outDefinition = *outUnit;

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
                          const QString& input, const TResultFormat& format) {
  TConversion run;
  const TDataRec* in = UnitAt(groups, category, inIndex);
  const TDataRec* out = UnitAt(groups, category, outIndex);
  run.InLabel = in ? in->Name : QStringLiteral(" ");
  run.OutLabel = out ? out->Name : QStringLiteral(" ");
  if (input.isEmpty() || !in || !out) return run;
  try {
    run.Output = Formatted(Converted(*in, *out, input, format.Separator), format);
  } catch (const TRunFault& fault) {
    run.Error = fault.Message;
  } catch (const std::exception& error) {
    // Engine messages are texts of the code page like all its texts.
    run.Error = FromCodePage(error.what());
  }
  return run;
}
