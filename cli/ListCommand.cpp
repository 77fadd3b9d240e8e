#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

namespace {

TCommandSyntax ListSyntax() {
  return {
      "list",
      "[--file PATH]",
      "Prints every category of the data file on a line of its own, followed by its units, one\n"
      "indented line each: the unit's name, \" = \" and its definition. An empty line separates categories.\n"
      "\n"
      "Exit status: 0 when listed; 1 when the data file cannot be read; 2 for bad arguments.",
      {FileOption()},
      {},
  };
}

}  // namespace

int ListCommand(const QStringList& arguments) {
  const TCommandLine line(ListSyntax(), arguments);
  if (const auto status = line.Finished()) return *status;

  const std::optional<TGroups> groups = LoadCatalogue(line);
  if (!groups) return esFailure;
  for (qsizetype i = 0; i < groups->size(); ++i) {
    if (i > 0) PrintLine({});
    const TGroupRec& group = groups->at(i);
    PrintLine(group.Name);
    for (const TDataRec& unit : group.Units) PrintLine(QString("  %1 = %2").arg(unit.Name, unit.Value));
  }
  return esSuccess;
}
