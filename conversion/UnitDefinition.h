// A unit's definition as every conversion reads it: a factor to the category's base unit, or a pair of
// formulas "to base|from base" in which X stands for the value.
#pragma once

#include <QString>

#include "conversion/Evaluation.h"

class TUnitDefinition {
 public:
  explicit TUnitDefinition(const QString& definition);

  bool IsFormula() const { return FBar >= 0; }
  // Each raises EEvaluation when its expression gives no number.
  TNumber Factor() const;
  TNumber ToBase(const QString& valueText) const;
  TNumber FromBase(const QString& baseText) const;

 private:
  QString FDefinition;
  qsizetype FBar;
};

// The formula with the value's text in place of every X or x that stands as a name of its own: not a
// letter inside another name, a number or a quoted text. Plain text, without parentheses.
QString Substituted(const QString& formula, const QString& value);
