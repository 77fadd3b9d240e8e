#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Session.h"
#include "cli/Terminal.h"
#include "cli/UnitLookup.h"

#include <QRegularExpression>

namespace {

TCommandSyntax ConvertSyntax() {
  return {
      "convert",
      "[--file PATH] [--precision P] [--decimal-separator C] [--] CATEGORY FROM TO INPUT",
      CliText(QT_TRANSLATE_NOOP(
          "VelmoraCli",
          "Převede INPUT, číslo nebo výraz, jak se píše do vstupního pole programu, z jednotky FROM na "
          "jednotku\n"
          "TO kategorie CATEGORY a vypíše výsledek na jeden řádek. Jednotka se jmenuje celým názvem,\n"
          "kteroukoli částí oddělenou čárkou v závorkách na konci názvu („km“, „kcal“, „°F“), prvním slovem\n"
          "nebo začátkem názvu či dalšího slova, bez ohledu na velikost písmen a diakritiku („stupen "
          "fahr“);\n"
          "vybírá-li z několika stejně dobrých, vezme první a vypíše je na standardní chybový výstup.\n"
          "Kategorie se jmenuje názvem nebo jeho začátkem. Záporný INPUT nepotřebuje „--“.\n"
          "\n"
          "Návratový kód: 0 po převodu; 1, když je vstup prázdný nebo nedává číslo (nesestaví se, je to "
          "text\n"
          "nebo pravdivostní hodnota, nebo selže definice jednotky), převod selže (například dělení nulou)\n"
          "nebo nelze číst datový soubor; 2 pro chybné argumenty, neznámou či nejednoznačnou kategorii\n"
          "nebo neznámou jednotku.")),
      {FileOption(),
       QCommandLineOption(
           "precision",
           CliText(QT_TRANSLATE_NOOP("VelmoraCli",
                                     "Desetinná místa výsledku: - (obecný formát, výchozí) nebo 0 až 12.")),
           "P", "-"),
       QCommandLineOption(
           "decimal-separator",
           CliText(QT_TRANSLATE_NOOP("VelmoraCli", "Desetinný oddělovač výsledku: . (výchozí) nebo ,.")), "C",
           ".")},
      {"CATEGORY", "FROM", "TO", "INPUT"},
  };
}

bool IsPrecision(const QString& text) {
  static const QRegularExpression precision("^(-|[0-9]|1[0-2])$");
  return precision.match(text).hasMatch();
}

int RunConvert(const TCommandLine& line) {
  const QString precision = line.Value("precision");
  if (!IsPrecision(precision))
    return line.UsageError(
        CliText(QT_TRANSLATE_NOOP("VelmoraCli", "přesnost je - nebo celé číslo od 0 do 12, ne „%1“"))
            .arg(precision));
  const QString separator = line.Value("decimal-separator");
  if (separator != "." && separator != ",")
    return line.UsageError(
        CliText(QT_TRANSLATE_NOOP("VelmoraCli", "desetinný oddělovač je . nebo , ne „%1“")).arg(separator));

  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(line);
  if (!catalogue) return esFailure;
  const std::optional<int> decimals = precision == u"-" ? std::nullopt : std::optional(precision.toInt());
  const TSession session(catalogue->Groups, {decimals, separator.front()});
  const TFound<int> category = FindCategory(session.Groups(), session.Index(), line.Positional(0));
  if (!category.Value) return line.Fault(category.Fault, esUsage);
  const TOutcome outcome =
      session.Convert(line.Positional(3), line.Positional(1), line.Positional(2), *category.Value);
  if (!outcome.Note.isEmpty()) line.Fault(outcome.Note, outcome.Status);
  if (outcome.Status == esSuccess)
    PrintLine(outcome.Text);
  else if (outcome.Status == esUsage)
    line.Fault(outcome.Text, esUsage);
  else
    PrintError(outcome.Text);
  return outcome.Status;
}

}  // namespace

int ConvertCommand(const QStringList& arguments) {
  return RunCommand(ConvertSyntax(), arguments, RunConvert);
}
