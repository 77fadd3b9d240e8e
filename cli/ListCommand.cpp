#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"
#include "cli/UnitLookup.h"

namespace {

TCommandSyntax ListSyntax() {
  return {
      "list",
      "[--file PATH] [CATEGORY]",
      "Prints every category of the data file, or only CATEGORY, on a line of its own, followed by its\n"
      "units, one indented line each: the unit's name, \" = \" and its definition. An empty line separates\n"
      "categories. CATEGORY may be given by its name or the start of it, without regard to letter case\n"
      "and diacritics. Control characters in names and definitions are shown escaped (\\e, \\x01).\n"
      "\n"
      "Exit status: 0 when listed; 1 when the data file cannot be read; 2 for bad arguments or an unknown\n"
      "or ambiguous category.",
      {FileOption()},
      {},
      {"CATEGORY"},
  };
}

void PrintCategory(const TGroupRec& group) {
  PrintLine(Shown(group.Name));
  for (const TDataRec& unit : group.Units)
    PrintLine(QString("  %1 = %2").arg(Shown(unit.Name), Shown(unit.Value)));
}

}  // namespace

int ListCommand(const QStringList& arguments) {
  const TCommandLine line(ListSyntax(), arguments);
  if (const auto status = line.Finished()) return *status;

  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(line);
  if (!catalogue) return esFailure;
  const TGroups& groups = catalogue->Groups;
  if (line.PositionalCount() == 1) {
    const TFound<int> category = FindCategory(groups, TUnitIndex(groups), line.Positional(0));
    if (!category.Value) return line.Fault(category.Fault, esUsage);
    PrintCategory(groups.at(*category.Value));
    return esSuccess;
  }
  for (qsizetype i = 0; i < groups.size(); ++i) {
    if (i > 0) PrintLine({});
    PrintCategory(groups.at(i));
  }
  return esSuccess;
}
