#include "conversion/UnitDefinition.h"

#include "numbers/ExactNumber.h"
#include "numbers/ExpressionText.h"
#include "numbers/NumberFormat.h"

TUnitDefinition::TUnitDefinition(const QString& definition)
    : FDefinition(definition), FBar(definition.indexOf(u'|')) {}

TNumber TUnitDefinition::Factor() const {
  return EvaluateNumber(FDefinition);
}

TNumber TUnitDefinition::ToBase(const TNumber& value) const {
  return Applied(FDefinition.first(FBar), value, false);
}

TNumber TUnitDefinition::FromBase(const TNumber& base, bool wholeAsInteger) const {
  return Applied(FDefinition.sliced(FBar + 1), base, wholeAsInteger);
}

TNumber TUnitDefinition::ToBase(const QString& valueText) const {
  return EvaluateNumber(Substituted(FDefinition.first(FBar), valueText));
}

TNumber TUnitDefinition::FromBase(const QString& baseText) const {
  return EvaluateNumber(Substituted(FDefinition.sliced(FBar + 1), baseText));
}

// The engine builds the formula with the value as its number literal, which carries every digit that the
// engine keeps; an exact value is read from the formula written with it exactly.
TNumber TUnitDefinition::Applied(const QString& formula, const TNumber& value, bool wholeAsInteger) const {
  const QString engineText = QString::fromLatin1(EngineText(value.Value, wholeAsInteger));
  std::optional<QString> exactFormula;
  if (value.Exact)
    exactFormula = Substituted(formula, QString::fromLatin1(ExactText(*value.Exact, wholeAsInteger)));
  return EvaluateNumber(Substituted(formula, engineText), exactFormula);
}
