#include "cli/CatalogueSource.h"

#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "conversion/CatalogueDocument.h"

#include <QFileInfo>

#include <exception>

namespace {

// The texts of this file.
const char* const MissingFile = "the data file \"%1\" does not exist";
const char* const FileDescription = "The data file to use instead of the user's own.";

}  // namespace

std::optional<TLoadedCatalogue> LoadCatalogue(const QString& named,
                                              const std::function<void(const QString&)>& fault) {
  try {
    TCatalogueDocument document;
    if (!named.isEmpty()) {
      // Reading alone would give an empty catalogue; a mistyped path deserves to be told.
      if (!QFileInfo::exists(named)) {
        fault(QString(MissingFile).arg(named));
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
  return QCommandLineOption("file", FileDescription, "PATH");
}
