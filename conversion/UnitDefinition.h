// A unit's definition as every conversion reads it: a factor to the category's base unit, or a pair of
// formulas "to base|from base" in which X stands for the value.
#pragma once

#include <QString>

#include "numbers/Evaluation.h"

class TUnitDefinition {
 public:
  explicit TUnitDefinition(const QString& definition);

  bool IsFormula() const { return FBar >= 0; }
  // Each raises EEvaluation when its expression gives no number.
  TNumber Factor() const;
  // The value takes the place of X as a float; the value in the base unit, with `wholeAsInteger`, as an
  // Integer when it is a whole number that one holds.
  TNumber ToBase(const TNumber& value) const;
  TNumber FromBase(const TNumber& base, bool wholeAsInteger) const;
  // The formulas with a text in place of X, as if typed there.
  TNumber ToBase(const QString& valueText) const;
  TNumber FromBase(const QString& baseText) const;

 private:
  TNumber Applied(const QString& formula, const TNumber& value, bool wholeAsInteger) const;

  QString FDefinition;
  qsizetype FBar;
};
