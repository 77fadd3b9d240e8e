#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "conversion/Catalogue.h"
#include "conversion/Evaluation.h"
#include "conversion/UnitDefinition.h"
#include "engine/ExpEval.h"

#include <functional>

namespace {

TCommandSyntax CheckSyntax() {
  return {
      "check",
      "[--file PATH]",
      "Checks the data file the way conversions will use it. Every unit's definition must build and\n"
      "evaluate to a number: a factor must not be 0 (converting to it would divide by zero), and each\n"
      "formula of a pair is tried with X = 1. Names that would not survive saving (repeated without\n"
      "regard to letter case, an \"=\" in a unit's name and the like) are problems too. Prints one line\n"
      "per problem and a summary.\n"
      "\n"
      "Exit status: 0 when nothing is wrong; 1 when a problem was found or the data file cannot be\n"
      "read; 2 for bad arguments.",
      {FileOption()},
      {},
  };
}

// What is wrong with one expression of a definition, as the conversion evaluates it; empty when nothing is.
// A factor of 0 is a problem too: converting to the unit would divide by zero.
QString Problem(const std::function<TNumber()>& evaluate, const QString& zeroFactor = {}) {
  try {
    const TNumber number = evaluate();
    if (!zeroFactor.isNull() && number.Value == 0)
      return QString("\"%1\" is 0: converting to the unit divides by zero").arg(zeroFactor);
    return {};
  } catch (const EEvaluation& error) {
    const TEvaluationFault& fault = error.Fault;
    switch (fault.Kind) {
      case TEvaluationFault::TKind::Unencodable:
        return QString("\"%1\" holds \"%2\", which the data file's code page lacks")
            .arg(fault.Expression, fault.Detail);
      case TEvaluationFault::TKind::DoesNotBuild:
        return QString("\"%1\" does not build: %2").arg(fault.Expression, fault.Detail);
      case TEvaluationFault::TKind::Fails:
        return QString("\"%1\" fails: %2").arg(fault.Expression, fault.Detail);
      case TEvaluationFault::TKind::NotANumber:
        return QString("\"%1\" gives \"%2\", which is not a number").arg(fault.Expression, fault.Detail);
    }
    return fault.Detail;
  }
}

QStringList DefinitionProblems(const QString& text) {
  const TUnitDefinition definition(text);
  QStringList problems;
  if (!definition.IsFormula()) {
    if (const QString problem = Problem([&] { return definition.Factor(); }, text); !problem.isEmpty())
      problems << "the factor " + problem;
    return problems;
  }
  const QString one = QStringLiteral("1");
  if (const QString problem = Problem([&] { return definition.ToBase(one); }); !problem.isEmpty())
    problems << "the formula to the base unit, with X = 1, " + problem;
  if (const QString problem = Problem([&] { return definition.FromBase(one); }); !problem.isEmpty())
    problems << "the formula from the base unit, with X = 1, " + problem;
  return problems;
}

QString Counted(qsizetype count, const char* one, const char* many) {
  return QString("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

}  // namespace

int CheckCommand(const QStringList& arguments) {
  const TCommandLine line(CheckSyntax(), arguments);
  if (const auto status = line.Finished()) return *status;

  const std::optional<TGroups> groups = LoadCatalogue(line);
  if (!groups) return esFailure;

  SetDecimalSeparator('.');
  QStringList problems;
  qsizetype units = 0;
  for (const TGroupRec& group : *groups) {
    units += group.Units.size();
    for (const TDataRec& unit : group.Units)
      for (const QString& problem : DefinitionProblems(unit.Value))
        problems << QString("%1 / %2: %3").arg(group.Name, unit.Name, problem);
  }
  problems << UnsavableNames(*groups);

  for (const QString& problem : problems) PrintLine(problem);
  PrintLine(QString("Checked %1, %2: %3.")
                .arg(Counted(groups->size(), "category", "categories"), Counted(units, "unit", "units"),
                     problems.isEmpty() ? QString("no problems")
                                        : Counted(problems.size(), "problem", "problems")));
  return problems.isEmpty() ? esSuccess : esFailure;
}
