#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "conversion/KRRegistry.h"

#include "VelmoraVersion.h"

#include <QDir>

namespace {

// The texts of this file.
const char* const DataFileLine = "Data file:     %1";
const char* const SettingsLine = "Settings file: %1";
const char* const VersionLine = "Version:       %1";

TCommandSyntax InfoSyntax() {
  return {
      "info",
      "[--file PATH]",
      "Prints which data file the commands use (the user's own, the one the program opens, unless --file\n"
      "names another), which settings file holds the program's saved state, and the version.\n"
      "\n"
      "Exit status: 0 when printed; 1 when the data file cannot be read; 2 for bad arguments.",
      {FileOption()},
      {},
  };
}

}  // namespace

int InfoCommand(const QStringList& arguments) {
  const TCommandLine line(InfoSyntax(), arguments);
  if (const auto status = line.Finished()) return *status;

  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(line);
  if (!catalogue) return esFailure;
  PrintLine(QString(DataFileLine).arg(Shown(QDir::toNativeSeparators(catalogue->FileName))));
  PrintLine(QString(SettingsLine).arg(Shown(QDir::toNativeSeparators(TKRRegistry::Location()))));
  PrintLine(QString(VersionLine).arg(VELMORA_VERSION));
  return esSuccess;
}
