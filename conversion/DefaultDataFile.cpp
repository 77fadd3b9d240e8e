#include "conversion/DefaultDataFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "conversion/AtomicWrite.h"
#include "conversion/FileError.h"

namespace {

const QString BundledCatalogue = QStringLiteral(":/data/Velmora.dat");

}  // namespace

QString DefaultDataFolder() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) return QCoreApplication::applicationDirPath();
  const QString folder = base + QStringLiteral("/Velmora");
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
  if (error) throw EFileError::CannotCreateFolder(folder, QString::fromLocal8Bit(error.message()));
  return folder;
}

QString DefaultDataFile() {
  return DefaultDataFolder() + QStringLiteral("/Velmora.dat");
}

void InstallBundledCatalogue(const QString& path) {
  if (QFileInfo::exists(path)) return;
  QFile bundled(BundledCatalogue);
  if (!bundled.open(QIODevice::ReadOnly))
    throw EFileError::CannotOpen(BundledCatalogue, bundled.errorString());
  // Written, not copied: a copy would keep the resource's read-only permissions.
  WriteFileAtomically(path, bundled.readAll());
}
