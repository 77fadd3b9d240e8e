#include "cli/CatalogueSource.h"

#include "cli/CliText.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "catalogue/AtomicWrite.h"
#include "document/CatalogueDocument.h"

#include <QFileInfo>

#include <exception>

namespace {

// The texts of this file.
const char* const MissingFile = QT_TRANSLATE_NOOP("VelmoraCli", "datový soubor „%1“ neexistuje");
const char* const EmptyPath = QT_TRANSLATE_NOOP("VelmoraCli", "cesta k datovému souboru je prázdná");
const char* const FileDescription =
    QT_TRANSLATE_NOOP("VelmoraCli", "Datový soubor, který se použije místo uživatelova vlastního.");

}  // namespace

std::optional<TLoadedCatalogue> LoadCatalogue(const std::optional<QString>& named,
                                              const std::function<void(const QString&)>& fault) {
  try {
    TCatalogueDocument document;
    if (named) {
      // Reading alone would give an empty catalogue; a mistyped path deserves to be told. Links that lead
      // in a loop are left to reading, which names the loop.
      if (named->isEmpty()) {
        fault(CliText(EmptyPath));
        return std::nullopt;
      }
      if (!QFileInfo::exists(*named) && LinkTarget(*named)) {
        fault(CliText(MissingFile).arg(*named));
        return std::nullopt;
      }
      document.Load(*named);
    } else {
      TParams state;
      document.OpenUserCatalogue(state);
    }
    return TLoadedCatalogue{document.Groups(), document.FileName()};
  } catch (const std::exception& error) {
    // Named by the command it stopped, as every other fault of the arguments is.
    fault(QString::fromUtf8(error.what()));
    return std::nullopt;
  }
}

std::optional<TLoadedCatalogue> LoadCatalogue(const TCommandLine& line) {
  const QString option = FileOption().names().constFirst();
  return LoadCatalogue(line.IsSet(option) ? std::optional<QString>(line.Value(option)) : std::nullopt,
                       [&line](const QString& message) { line.Fault(message, esFailure); });
}

QCommandLineOption FileOption() {
  return QCommandLineOption("file", CliText(FileDescription), "PATH");
}
