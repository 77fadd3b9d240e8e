// What is wrong with a unit's definition as the conversion will read it, found before a conversion needs
// it: a factor that gives no number, or 0 (converting to the unit would divide by it), and a formula of a
// pair that gives no number with X = 1.
#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "numbers/Evaluation.h"

struct TDefinitionProblem {
  enum class TPart { Factor, ToBase, FromBase };
  TPart Part;
  // Why the part gives no number; none for a factor of 0.
  std::optional<TEvaluationFault> Fault;
};

QList<TDefinitionProblem> DefinitionProblems(const QString& text);
