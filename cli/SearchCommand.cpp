#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "conversion/UnitSearch.h"

namespace {

// The texts of this file.
const char* const CategoryHit = "[%1]";
const char* const UnitHit = "%1 / %2";

TCommandSyntax SearchSyntax() {
  return {
      "search",
      "[--file PATH] TEXT",
      "Prints the categories and units whose name (and so its symbol) contains TEXT, without regard to\n"
      "letter case and diacritics (\"stupen\" finds \"stupeň Celsia (°C)\"): each category as "
      "\"[CATEGORY]\",\n"
      "each unit as \"CATEGORY / UNIT\", one a line, categories first, in the data file's order.\n"
      "\n"
      "Exit status: 0 when something was found; 1 when nothing was found or the data file cannot be\n"
      "read; 2 for bad arguments.",
      {FileOption()},
      {"TEXT"},
  };
}

}  // namespace

int SearchCommand(const QStringList& arguments) {
  const TCommandLine line(SearchSyntax(), arguments);
  if (const auto status = line.Finished()) return *status;

  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(line);
  if (!catalogue) return esFailure;
  const TGroups& groups = catalogue->Groups;
  const TSearchHits hits = TUnitIndex(groups).Search(line.Positional(0));
  for (const int category : hits.Categories)
    PrintLine(QString(CategoryHit).arg(Shown(groups[category].Name)));
  for (const TUnitRef& unit : hits.Units)
    PrintLine(QString(UnitHit).arg(Shown(groups[unit.Category].Name),
                                   Shown(groups[unit.Category].Units[unit.Unit].Name)));
  return hits.Categories.isEmpty() && hits.Units.isEmpty() ? esFailure : esSuccess;
}
