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

// The formula with the value's text in place of every X or x that stands as a name of its own: not a
// letter inside another name, a number or a quoted text. Plain text, without parentheses.
QString Substituted(const QString& formula, const QString& value);

// The expression with every integer literal written as a float literal ("2*$10" as "2.0*16.0"), so that
// its arithmetic is done in floating point.
QString WithFloatLiterals(const QString& expression);

// The expression with every decimal literal longer than the engine reads written as near as a double holds
// it ("0.000000000000000000000000001" as "1.0000000000000001E-27"). A decimal literal beyond the range of a
// double stays for the engine to refuse, or with `refuseBeyondRange` is EEvaluation (OutOfRange).
QString WithEngineLiterals(const QString& expression, bool refuseBeyondRange);
