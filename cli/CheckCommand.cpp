#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/FaultText.h"
#include "cli/Terminal.h"

#include "conversion/Catalogue.h"
#include "conversion/DataFile.h"
#include "conversion/Evaluation.h"
#include "conversion/UnitDefinition.h"
#include "engine/ExpEval.h"

#include <QFile>
#include <QSet>

#include <functional>

namespace {

// The texts of this file.
const char* const ZeroFactor = "\"%1\" is 0: converting to the unit divides by zero";
const char* const TheFactor = "the factor ";
const char* const ToBase = "the formula to the base unit, with X = 1, ";
const char* const FromBase = "the formula from the base unit, with X = 1, ";
const char* const UnitProblem = "%1 / %2: %3";
const char* const NoUnits = "%1: the category has no units; saving drops it";
const char* const RepeatedSection =
    "[%1]: the section is written %2 times (letter case aside); reading gives every copy the units of the "
    "last";
const char* const LooseEnds = "starts or ends with a blank or a control character";
const char* const BreaksLines = "holds a line end or a zero character";
const char* const CategoryNameFault = "%1: the category's name %2";
const char* const UnitNameFault = "%1 / %2: the unit's name %3";
const char* const HasEquals = "holds \"=\"";
const char* const LikeComment = "starts with \";\", so the line would be read as a comment";
const char* const LikeHeader =
    "starts with \"[\" and the line ends with \"]\", so it would be read as a section";
const char* const UnitBreaksLines =
    "%1 / %2: the unit's name or definition holds a line end or a zero character";
const char* const SameName =
    "is the same as \"%1\" without regard to letter case; the file cannot tell them apart";
const char* const Summary = "Checked %1, %2: %3.";
const char* const NoProblems = "no problems";
const char* const OneCategory = "category";
const char* const Categories = "categories";
const char* const OneUnit = "unit";
const char* const Units = "units";
const char* const OneProblem = "problem";
const char* const Problems = "problems";

TCommandSyntax CheckSyntax() {
  return {
      "check",
      "[--file PATH]",
      "Checks the data file the way conversions will use it. Every unit's definition must build and\n"
      "evaluate to a number: a factor must not be 0 (converting to it would divide by zero), and each\n"
      "formula of a pair is tried with X = 1. Names that would not survive saving (repeated without\n"
      "regard to letter case, an \"=\" in a unit's name and the like), a category without units (saving\n"
      "drops it) and a section written more than once (reading keeps only the last one's units, reported\n"
      "once with its count) are problems too. Prints one line per problem and a summary; a definition is\n"
      "quoted up to its first 80 characters, and control characters are shown escaped.\n"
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
    if (!zeroFactor.isNull() && number.Value == 0) return QString(ZeroFactor).arg(Excerpt(zeroFactor));
    return {};
  } catch (const EEvaluation& error) {
    return FaultText(error.Fault);
  }
}

QStringList DefinitionProblems(const QString& text) {
  const TUnitDefinition definition(text);
  QStringList problems;
  if (!definition.IsFormula()) {
    if (const QString problem = Problem([&] { return definition.Factor(); }, text); !problem.isEmpty())
      problems << TheFactor + problem;
    return problems;
  }
  const QString one = QStringLiteral("1");
  if (const QString problem = Problem([&] { return definition.ToBase(one); }); !problem.isEmpty())
    problems << ToBase + problem;
  if (const QString problem = Problem([&] { return definition.FromBase(one); }); !problem.isEmpty())
    problems << FromBase + problem;
  return problems;
}

QString Counted(qsizetype count, const char* one, const char* many) {
  return QString("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

QString NameProblem(const TNameFault& fault) {
  const QString category = Shown(fault.Category);
  const QString unit = Shown(fault.Unit);
  switch (fault.Kind) {
    case TNameFault::TKind::CategoryLooseEnds:
      return QString(CategoryNameFault).arg(category, LooseEnds);
    case TNameFault::TKind::CategoryBreaksLines:
      return QString(CategoryNameFault).arg(category, BreaksLines);
    case TNameFault::TKind::CategoryRepeated:
      return QString(CategoryNameFault).arg(category, QString(SameName).arg(Shown(fault.First)));
    case TNameFault::TKind::UnitHasEquals:
      return QString(UnitNameFault).arg(category, unit, HasEquals);
    case TNameFault::TKind::UnitLikeComment:
      return QString(UnitNameFault).arg(category, unit, LikeComment);
    case TNameFault::TKind::UnitLikeHeader:
      return QString(UnitNameFault).arg(category, unit, LikeHeader);
    case TNameFault::TKind::UnitLooseEnds:
      return QString(UnitNameFault).arg(category, unit, LooseEnds);
    case TNameFault::TKind::UnitBreaksLines:
      return QString(UnitBreaksLines).arg(category, unit);
    case TNameFault::TKind::UnitRepeated:
      return QString(UnitNameFault).arg(category, unit, QString(SameName).arg(Shown(fault.First)));
  }
  return {};
}

// Reading gives every copy of a repeated section the same units; checking the first copy alone keeps
// their problems from being reported once per copy, and the repetition is reported on its own.
TGroups FirstOfEachName(const TGroups& groups) {
  TGroups first;
  QSet<QString> seen;
  for (const TGroupRec& group : groups)
    if (!seen.contains(NameKey(group.Name))) {
      seen.insert(NameKey(group.Name));
      first << group;
    }
  return first;
}

QStringList SectionProblems(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList problems;
  for (const TRepeatedSection& section : RepeatedSections(file.readAll()))
    problems << QString(RepeatedSection).arg(Shown(section.Name)).arg(section.Count);
  return problems;
}

}  // namespace

int CheckCommand(const QStringList& arguments) {
  const TCommandLine line(CheckSyntax(), arguments);
  if (const auto status = line.Finished()) return *status;

  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(line);
  if (!catalogue) return esFailure;
  const TGroups groups = FirstOfEachName(catalogue->Groups);

  SetDecimalSeparator('.');
  QStringList problems = SectionProblems(catalogue->FileName);
  qsizetype units = 0;
  for (const TGroupRec& group : groups) {
    units += group.Units.size();
    if (group.Units.isEmpty()) problems << QString(NoUnits).arg(Shown(group.Name));
    for (const TDataRec& unit : group.Units)
      for (const QString& problem : DefinitionProblems(unit.Value))
        problems << QString(UnitProblem).arg(Shown(group.Name), Shown(unit.Name), problem);
  }
  for (const TNameFault& fault : NameFaults(groups)) problems << NameProblem(fault);

  for (const QString& problem : problems) PrintLine(problem);
  PrintLine(QString(Summary).arg(
      Counted(groups.size(), OneCategory, Categories), Counted(units, OneUnit, Units),
      problems.isEmpty() ? QString(NoProblems) : Counted(problems.size(), OneProblem, Problems)));
  return problems.isEmpty() ? esSuccess : esFailure;
}
