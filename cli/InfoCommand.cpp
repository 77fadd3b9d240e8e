#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "settings/KRRegistry.h"

#include "VelmoraVersion.h"

#include <QDir>

namespace {

// The texts of this file.
const char* const DataFileLine = QT_TRANSLATE_NOOP("VelmoraCli", "Datový soubor:    %1");
const char* const SettingsLine = QT_TRANSLATE_NOOP("VelmoraCli", "Soubor nastavení: %1");
const char* const VersionLine = QT_TRANSLATE_NOOP("VelmoraCli", "Verze:            %1");

TCommandSyntax InfoSyntax() {
  return {
      "info",
      "[--file PATH]",
      CliText(QT_TRANSLATE_NOOP(
          "VelmoraCli",
          "Vypíše, který datový soubor příkazy používají (uživatelův vlastní, ten, který otevírá program, "
          "pokud\n"
          "--file neurčí jiný), který soubor nastavení uchovává uložený stav programu, a verzi.\n"
          "\n"
          "Návratový kód: 0 po vypsání; 1, když nelze číst datový soubor; 2 pro chybné argumenty.")),
      {FileOption()},
      {},
  };
}

int RunInfo(const TCommandLine& line) {
  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(line);
  if (!catalogue) return esFailure;
  PrintLine(CliText(DataFileLine).arg(Shown(QDir::toNativeSeparators(catalogue->FileName))));
  PrintLine(CliText(SettingsLine).arg(Shown(QDir::toNativeSeparators(TKRRegistry::Location()))));
  PrintLine(CliText(VersionLine).arg(VELMORA_VERSION));
  return esSuccess;
}

}  // namespace

int InfoCommand(const QStringList& arguments) {
  return RunCommand(InfoSyntax(), arguments, RunInfo);
}
