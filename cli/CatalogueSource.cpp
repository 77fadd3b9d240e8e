#include "cli/CatalogueSource.h"

#include "cli/CliText.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "conversion/CatalogueDocument.h"

#include <QFileInfo>

#include <exception>

namespace {

// The texts of this file.
const char* const MissingFile = QT_TRANSLATE_NOOP("VelmoraCli", "datový soubor „%1“ neexistuje");
const char* const FileDescription =
    QT_TRANSLATE_NOOP("VelmoraCli", "Datový soubor, který se použije místo uživatelova vlastního.");

}  // namespace

std::optional<TLoadedCatalogue> LoadCatalogue(const QString& named,
                                              const std::function<void(const QString&)>& fault) {
  try {
    TCatalogueDocument document;
    if (!named.isEmpty()) {
      // Reading alone would give an empty catalogue; a mistyped path deserves to be told.
      if (!QFileInfo::exists(named)) {
        fault(CliText(MissingFile).arg(named));
        return std::nullopt;
      }
      document.Load(named);
    } else {
      TParams state;
      document.OpenUserCatalogue(state);
    }
    return TLoadedCatalogue{document.Groups(), document.FileName()};
  } catch (const std::exception& error) {
    PrintError(QString::fromUtf8(error.what()));
    return std::nullopt;
  }
}

std::optional<TLoadedCatalogue> LoadCatalogue(const TCommandLine& line) {
  return LoadCatalogue(line.Value(FileOption().names().constFirst()),
                       [&line](const QString& message) { line.Fault(message, esFailure); });
}

QCommandLineOption FileOption() {
  return QCommandLineOption("file", CliText(FileDescription), "PATH");
}
