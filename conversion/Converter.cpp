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

const TDataRec* UnitAt(const TGroupRec& category, int index) {
  const QList<TDataRec>& units = category.Units;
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

// The input value in the base unit.
TNumber InBaseUnit(const TDataRec& in, const QString& input, QChar decimalSeparator) {
  const TNumber value = Evaluated([&] { return EvaluateInput(input, decimalSeparator); }, QString());
  const std::shared_ptr<const TUnitDefinition> inUnit = DefinitionOf(in);
  const TUnitDefinition& inDefinition = *inUnit;
  return inDefinition.IsFormula() ? Evaluated([&] { return inDefinition.ToBase(value); }, in.Name)
                                  : Product(value, Evaluated([&] { return inDefinition.Factor(); }, in.Name));
}

// The base value in the output unit; an exact product stays an exact quotient.
TNumber InUnit(const TNumber& base, bool inFormula, const TDataRec& out) {
  const std::shared_ptr<const TUnitDefinition> outUnit = DefinitionOf(out);
  const TUnitDefinition& outDefinition = *outUnit;
  if (outDefinition.IsFormula())
    return Evaluated([&] { return outDefinition.FromBase(base, !inFormula); }, out.Name);
  return Quotient(base, Evaluated([&] { return outDefinition.Factor(); }, out.Name));
}

// Runs one step of a conversion: its value, or the reason it gives none, in the user's words.
template <typename TStep>
auto Guarded(TStep step, std::optional<QString>& error) -> std::optional<decltype(step())> {
  try {
    return step();
  } catch (const TRunFault& fault) {
    error = fault.Message;
  } catch (const std::exception& failure) {
    // Engine messages are texts of the code page like all its texts.
    error = FromCodePage(failure.what());
  }
  return std::nullopt;
}

}  // namespace

TConversion RunConversion(const TGroups& groups, int category, int inIndex, int outIndex,
                          const QString& input, const TResultFormat& format) {
  if (category < 0 || category >= groups.size()) return {QStringLiteral(" "), QStringLiteral(" "), {}, {}};
  return TConversionFrom(groups[category], inIndex, input, format).To(outIndex);
}

TConversionFrom::TConversionFrom(const TGroupRec& category, int inIndex, const QString& input,
                                 const TResultFormat& format)
    : FCategory(category),
      FIn(UnitAt(category, inIndex)),
      FInput(FIn != nullptr && !input.isEmpty()),
      FFormat(format) {
  if (!FInput) return;
  FBase = Guarded(
      [&] {
        TNumber base = InBaseUnit(*FIn, input, format.Separator);
        FInFormula = DefinitionOf(*FIn)->IsFormula();
        return base;
      },
      FError);
}

TConversion TConversionFrom::To(int outIndex) const {
  TConversion run;
  const TDataRec* out = UnitAt(FCategory, outIndex);
  run.InLabel = FIn ? FIn->Name : QStringLiteral(" ");
  run.OutLabel = out ? out->Name : QStringLiteral(" ");
  if (!FInput || !out) return run;
  run.Error = FError;
  if (FBase)
    if (std::optional<QString> output =
            Guarded([&] { return Formatted(InUnit(*FBase, FInFormula, *out), FFormat); }, run.Error))
      run.Output = *std::move(output);
  return run;
}
