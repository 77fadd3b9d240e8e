#include "document/DefaultDataFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "catalogue/AtomicWrite.h"
#include "catalogue/FileError.h"
#include "settings/KRRegistry.h"
#include "settings/Language.h"

#ifdef _WIN32

#include <QDir>

// The shell's record of the user's application-data folder. Its sub-folder "Velmora" holds the data file,
// made here (one level: the base folder must exist); a base folder given with a trailing backslash, and the
// program's folder when the shell names none, hold it directly.
QString DefaultDataFolder() {
  const QString programFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/');
  TKRRegistry registry;
  const QString base =
      registry.OpenKey(QStringLiteral("Software/Microsoft/Windows/CurrentVersion/Explorer/Shell Folders"),
                       false)
          ? registry.ReadStringDef(QStringLiteral("APPDATA"), programFolder)
          : programFolder;
  if (base.endsWith(u'\\') || base.endsWith(u'/')) return QDir::fromNativeSeparators(base.chopped(1));
  const QString folder = QDir::fromNativeSeparators(base) + QStringLiteral("/Velmora");
  std::error_code error;
  std::filesystem::create_directory(std::filesystem::path(folder.toStdU16String()), error);
  if (error) throw EFileError::CannotCreateFolder(folder, QString::fromLocal8Bit(error.message()));
  return folder;
}

#else

QString DefaultDataFolder() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) return QCoreApplication::applicationDirPath();
  QString folder = base + QStringLiteral("/Velmora");
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
  if (error) throw EFileError::CannotCreateFolder(folder, QString::fromLocal8Bit(error.message()));
  return folder;
}

#endif

QString DefaultDataFile() {
  return DefaultDataFolder() + QStringLiteral("/Velmora.dat");
}

void InstallBundledCatalogue(const QString& path, QLocale::Language language) {
  if (QFileInfo::exists(path)) return;
  QFile bundled(BundledCatalogue(language));
  if (!bundled.open(QIODevice::ReadOnly))
    throw EFileError::CannotOpen(bundled.fileName(), bundled.errorString());
  // Written, not copied: a copy would keep the resource's read-only permissions.
  WriteFileAtomically(path, bundled.readAll());
}

void InstallBundledCatalogue(const QString& path) {
  // The names are the user's data from the first start on, before any choice in the window, so they take
  // the language the system's locale gives the program's texts. A locale that names no language (C, as
  // scripts run in) keeps the Czech original.
  InstallBundledCatalogue(path, TextLanguage(TLanguage::System));
}
