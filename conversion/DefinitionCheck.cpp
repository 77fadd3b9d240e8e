#include "conversion/DefinitionCheck.h"

#include <functional>

#include "conversion/UnitDefinition.h"

namespace {

// The problem of one expression of the definition; none when it gives a number that serves.
std::optional<TDefinitionProblem> Problem(TDefinitionProblem::TPart part,
                                          const std::function<TNumber()>& evaluate) {
  try {
    const TNumber number = evaluate();
    if (part == TDefinitionProblem::TPart::Factor && number.Value == 0) return TDefinitionProblem{part, {}};
    return std::nullopt;
  } catch (const EEvaluation& error) {
    return TDefinitionProblem{part, error.Fault};
  }
}

}  // namespace

QList<TDefinitionProblem> DefinitionProblems(const QString& text) {
  using TPart = TDefinitionProblem::TPart;
  const TUnitDefinition definition(text);
  QList<TDefinitionProblem> problems;
  const auto add = [&problems](const std::optional<TDefinitionProblem>& problem) {
    if (problem) problems.append(*problem);
  };
  if (!definition.IsFormula()) {
    add(Problem(TPart::Factor, [&] { return definition.Factor(); }));
    return problems;
  }
  const QString one = QStringLiteral("1");
  add(Problem(TPart::ToBase, [&] { return definition.ToBase(one); }));
  add(Problem(TPart::FromBase, [&] { return definition.FromBase(one); }));
  return problems;
}
