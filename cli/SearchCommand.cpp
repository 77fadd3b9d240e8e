#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "catalogue/UnitSearch.h"

namespace {

// The texts of this file.
const char* const CategoryHit = "[%1]";
const char* const UnitHit = "%1 / %2";

TCommandSyntax SearchSyntax() {
  return {
      "search",
      "[--file PATH] TEXT",
      CliText(QT_TRANSLATE_NOOP(
          "VelmoraCli",
          "Vypíše kategorie a jednotky, jejichž název nebo značka začíná na TEXT nebo jejichž slovo jím\n"
          "začíná, bez ohledu na velikost písmen a diakritiku („stupen“ najde „stupeň Celsia (°C)“); když\n"
          "takové nejsou, ty, jejichž název TEXT obsahuje uvnitř slova. Každou kategorii vypíše jako\n"
          "„[CATEGORY]“, každou jednotku jako „CATEGORY / UNIT“, jednu na řádek, nejdřív kategorie. Pořadí\n"
          "určí, jak dobře název odpovídá: celý název, část závorek na konci názvu (značka), první slovo,\n"
          "začátek názvu, začátek dalšího slova; při shodě pořadí datového souboru.\n"
          "\n"
          "Návratový kód: 0, když se něco našlo; 1, když je TEXT prázdný, nic se nenašlo nebo nelze číst\n"
          "datový soubor; 2 pro chybné argumenty.")),
      {FileOption()},
      {"TEXT"},
  };
}

int RunSearch(const TCommandLine& line) {
  if (SearchKey(line.Positional(0)).isEmpty())
    return line.Fault(CliText(QT_TRANSLATE_NOOP("VelmoraCli", "hledaný text je prázdný")), esFailure);
  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(line);
  if (!catalogue) return esFailure;
  const TGroups& groups = catalogue->Groups;
  const TSearchHits hits = TUnitIndex(groups).Search(line.Positional(0));
  for (const int category : hits.Categories)
    PrintLine(QString(CategoryHit).arg(Shown(groups[category].Name)));
  for (const TUnitRef& unit : hits.Units)
    PrintLine(QString(UnitHit).arg(Shown(groups[unit.Category].Name),
                                   Shown(groups[unit.Category].Units[unit.Unit].Name)));
  if (!hits.Categories.isEmpty() || !hits.Units.isEmpty()) return esSuccess;
  // A byte the locale's encoding cannot read arrives as the replacement character and finds nothing.
  const QString& typed = line.Positional(0);
  if (typed.contains(QChar::ReplacementCharacter))
    return line.Fault(CliText(QT_TRANSLATE_NOOP("VelmoraCli",
                                                "hledaný text „%1“ obsahuje bajt, který nelze přečíst "
                                                "v kódování systému (UTF-8)"))
                          .arg(Shown(typed)),
                      esFailure);
  return line.Fault(CliText(QT_TRANSLATE_NOOP("VelmoraCli", "„%1“ neodpovídá žádná kategorie ani jednotka"))
                        .arg(Shown(typed)),
                    esFailure);
}

}  // namespace

int SearchCommand(const QStringList& arguments) {
  return RunCommand(SearchSyntax(), arguments, RunSearch);
}
