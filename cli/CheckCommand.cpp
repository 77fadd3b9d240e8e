#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "conversion/Catalogue.h"
#include "conversion/CodePage.h"
#include "conversion/Converter.h"
#include "conversion/NumberFormat.h"
#include "engine/ExpEval.h"

#include <exception>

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

QString WithXAsOne(const QString& formula) {
  return Substituted(formula, QStringLiteral("1"));
}

// What is wrong with a definition text as the conversion evaluates it: built from the normalised text,
// read as text, and that text normalised and read as a number. Empty when nothing is.
QString ValueProblem(const QString& text, std::optional<long double>& value) {
  const QString normalised = NormalizeNumber(text, u'.');
  try {
    CreateExpression(ToCodePage(normalised));
  } catch (const std::exception& error) {
    return QString("\"%1\" does not build: %2").arg(normalised, FromCodePage(error.what()));
  }
  QString result;
  try {
    result = EvaluateText(normalised);
  } catch (const std::exception& error) {
    return QString("\"%1\" fails: %2").arg(normalised, FromCodePage(error.what()));
  }
  value = ReadNumber(NormalizeNumber(result, u'.'));
  if (!value) return QString("\"%1\" gives \"%2\", which is not a number").arg(normalised, result);
  return {};
}

QStringList DefinitionProblems(const QString& definition) {
  std::optional<long double> value;
  const qsizetype bar = definition.indexOf(u'|');
  if (bar < 0) {
    QString problem = ValueProblem(definition, value);
    if (problem.isEmpty() && *value == 0)
      problem = QString("\"%1\" is 0: converting to the unit divides by zero").arg(definition);
    return problem.isEmpty() ? QStringList{} : QStringList{"the factor " + problem};
  }
  QStringList problems;
  if (const QString problem = ValueProblem(WithXAsOne(definition.first(bar)), value); !problem.isEmpty())
    problems << "the formula to the base unit, with X = 1, " + problem;
  if (const QString problem = ValueProblem(WithXAsOne(definition.sliced(bar + 1)), value); !problem.isEmpty())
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
