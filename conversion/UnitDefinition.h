// A unit's definition as every conversion reads it: a factor to the category's base unit, or a pair of
// formulas "to base|from base" in which X stands for the value. It is read once, when it is made: the
// factor's value, or the formulas built by the engine.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "catalogue/Catalogue.h"
#include "engine/ExpEval.h"
#include "numbers/Evaluation.h"

class TValueOfX;

// A formula of a definition, in which X stands for the value: normalised and built by the engine once,
// then read for every value, which X takes through the engine's resolver of names.
class TFormula {
 public:
  explicit TFormula(const QString& formula);

  // The number that the formula gives for the value, exact where the value and the formula are rational;
  // with `wholeAsInteger`, a whole value that an Integer holds is one. EEvaluation when it gives none. It
  // sets the X of the formula's trees: one thread at a time.
  TNumber Evaluate(const TNumber& value, bool wholeAsInteger) const;
  // The same number, fault for fault, read the long way: the value's engine literal written in X's place
  // (ExactNumber.h) and the text parsed, its exact value read from the exact literal written in. Evaluate
  // takes this way where X is no name of its own once blanks are gone, and for a value beyond a double.
  TNumber ReadAsWritten(const TNumber& value, bool wholeAsInteger) const;

 private:
  // The formula built with X of one kind: the kinds of the engine's nodes are settled as they are built.
  struct TTree {
    std::shared_ptr<TValueOfX> X;
    IValueRef Root;
    std::optional<QString> Fault;  // the engine's message, when the formula does not build
  };
  TTree Tree(bool integerX) const;
  // The text that the formula was read as, with the value's literal in place of X, which a fault names.
  QString Written(const TNumber& value, bool wholeAsInteger) const;

  QString FFormula;
  // X joins what stands beside it once blanks are gone: each value is written in and parsed. Set as the
  // formula is normalised, so it comes first.
  bool FGlued = false;
  QString FNormalised;  // X as a name
  QString FEngineText;  // the same with the long numbers as the engine reads them
  std::string FExactText;
  bool FHasX = false;
  std::optional<QString> FUnencodable;  // the first character that the code page cannot hold
  TTree FFloatX;
  TTree FIntegerX;
};

class TUnitDefinition {
 public:
  explicit TUnitDefinition(const QString& definition);

  const QString& Text() const { return FDefinition; }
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
  QString FDefinition;
  qsizetype FBar;
  // A factor's number or why it gives none; a formula unit has its two formulas instead.
  std::variant<std::monostate, TNumber, TEvaluationFault> FFactor;
  std::optional<TFormula> FToBase;
  std::optional<TFormula> FFromBase;
};

// The unit's definition, made from its text when first asked for after the text changed and kept with
// the unit from then on, in the catalogue and every copy of it that shares the unit.
std::shared_ptr<const TUnitDefinition> DefinitionOf(const TDataRec& unit);
