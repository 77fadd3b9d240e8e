#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "currency/CurrencyRates.h"
#include "document/CatalogueDocument.h"
#include "rates/RatesUpdate.h"
#include "settings/SavedState.h"

#include <QDate>
#include <QDir>
#include <QEventLoop>

#include <exception>

namespace {

// The texts of this file.
const char* const RatesLine = QT_TRANSLATE_NOOP("VelmoraCli", "Kurzy ČNB ze dne %1 (č. %2), kategorie „%3“");
const char* const SourceLine = QT_TRANSLATE_NOOP("VelmoraCli", "Zdroj: %1");
const char* const OldRates =
    QT_TRANSLATE_NOOP("VelmoraCli", "Kurzy jsou starší než 7 dní; '%1 rates update' stáhne dnešní.");
const char* const NoRates =
    QT_TRANSLATE_NOOP("VelmoraCli", "katalog nemá kurzy ČNB; '%1 rates update' je stáhne");
const char* const SavedTo = QT_TRANSLATE_NOOP("VelmoraCli", "Uloženo do %1");

TCommandSyntax RatesSyntax() {
  return {
      "rates",
      "[update] [--file PATH]",
      CliText(QT_TRANSLATE_NOOP(
          "VelmoraCli",
          "Bez argumentu vypíše, ze kterého dne jsou kurzy měn v datovém souboru a odkud pocházejí.\n"
          "„update“ stáhne denní kurzy devizového trhu České národní banky (ČNB) přes HTTPS z adresy\n"
          "v nastavení (hodnota RatesAddress uloženého stavu; výchozí je stránka ČNB s textovým kurzovním\n"
          "lístkem), celé je zkontroluje, zapíše je do kategorie „Měny“ (chybí-li, přidá ji; nové měny\n"
          "přidá na konec, žádnou jednotku neodebere) a datový soubor uloží. Nejvýše 1 MiB, nejdéle 15 s;\n"
          "při jakékoli chybě se soubor nezmění. Síť se použije jen tímto příkazem.\n"
          "\n"
          "Návratový kód: 0 po vypsání či uložení; 1, když kurzy chybí, nelze je stáhnout nebo nemají\n"
          "očekávaný tvar, nebo nelze číst či zapsat datový soubor; 2 pro chybné argumenty.")),
      {FileOption()},
      {},
      {"update"},
  };
}

int ShowRates(const TCommandLine& line) {
  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(line);
  if (!catalogue) return esFailure;
  const qsizetype index = CurrencyCategory(catalogue->Groups);
  const std::optional<TRatesNote> note =
      index >= 0 ? RatesNoteOf(catalogue->Groups[index]) : std::optional<TRatesNote>();
  if (!note) return line.Fault(CliText(NoRates).arg(ToolName), esFailure);
  PrintLine(CliText(RatesLine)
                .arg(RatesDateText(note->Date))
                .arg(note->Number)
                .arg(Shown(catalogue->Groups[index].Name)));
  PrintLine(CliText(SourceLine).arg(Shown(note->Source)));
  if (note->Date.daysTo(QDate::currentDate()) > 7) PrintLine(CliText(OldRates).arg(ToolName));
  return esSuccess;
}

int UpdateRates(const TCommandLine& line) {
  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(line);
  if (!catalogue) return esFailure;
  TCatalogueDocument document;
  document.SetGroups(catalogue->Groups);
  document.SetFileName(catalogue->FileName, false);
  TRatesUpdate update(document);
  QEventLoop loop;
  bool updated = false;
  QString message;
  QObject::connect(&update, &TRatesUpdate::Done, &loop, [&](bool done, const QString& text) {
    updated = done;
    message = text;
    loop.quit();
  });
  update.Start(RatesAddress());
  if (update.Running()) loop.exec();
  if (!updated) return line.Fault(message, esFailure);
  try {
    document.Save(document.FileName());
  } catch (const std::exception& error) {
    return line.Fault(QString::fromUtf8(error.what()), esFailure);
  }
  PrintLine(message);
  PrintLine(CliText(SavedTo).arg(Shown(QDir::toNativeSeparators(document.FileName()))));
  return esSuccess;
}

int RunRates(const TCommandLine& line) {
  if (line.PositionalCount() == 0) return ShowRates(line);
  if (line.Positional(0) != QLatin1String("update"))
    return line.UsageError(
        CliText(QT_TRANSLATE_NOOP("VelmoraCli", "neznámý argument „%1“")).arg(line.Positional(0)));
  return UpdateRates(line);
}

}  // namespace

int RatesCommand(const QStringList& arguments) {
  return RunCommand(RatesSyntax(), arguments, RunRates);
}
