#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"
#include "cli/UnitLookup.h"

namespace {

TCommandSyntax ListSyntax() {
  return {
      "list",
      "[--file PATH] [CATEGORY]",
      CliText(QT_TRANSLATE_NOOP(
          "VelmoraCli",
          "Vypíše každou kategorii datového souboru, nebo jen CATEGORY, na vlastní řádek a za ní její "
          "jednotky,\n"
          "každou na odsazený řádek: název jednotky, „ = “ a její definici. Kategorie odděluje prázdný "
          "řádek.\n"
          "CATEGORY lze zadat názvem nebo jeho začátkem, bez ohledu na velikost písmen a diakritiku. Řídicí\n"
          "znaky v názvech a definicích se zobrazují jako escape sekvence (\\e, \\x01).\n"
          "\n"
          "Návratový kód: 0 po vypsání; 1, když nelze číst datový soubor; 2 pro chybné argumenty nebo "
          "neznámou\n"
          "či nejednoznačnou kategorii.")),
      {FileOption()},
      {},
      {"CATEGORY"},
  };
}

void PrintCategory(const TGroupRec& group) {
  PrintListingLine(Shown(group.Name));
  for (const TDataRec& unit : group.Units)
    PrintListingLine(QStringLiteral("  ") + Shown(unit.Name) + QStringLiteral(" = ") + Shown(unit.Value));
}

int RunList(const TCommandLine& line) {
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
    if (i > 0) PrintListingLine({});
    PrintCategory(groups.at(i));
  }
  return esSuccess;
}

}  // namespace

int ListCommand(const QStringList& arguments) {
  return RunCommand(ListSyntax(), arguments, RunList);
}
