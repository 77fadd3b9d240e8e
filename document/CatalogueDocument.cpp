#include "document/CatalogueDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "catalogue/DataFile.h"
#include "catalogue/FileError.h"
#include "document/DefaultDataFile.h"
#include "settings/SavedState.h"

namespace {

const char* const UntitledName = QT_TRANSLATE_NOOP("TCatalogueDocument", "Beze jména.dat");

}  // namespace

TCatalogueDocument::TCatalogueDocument(QObject* parent) : QObject(parent) {}

void TCatalogueDocument::OpenUserCatalogue(TParams& state) {
  // The state first: what the user keeps there must not be lost when the catalogue cannot be installed.
  QString defaultDataFile;
  // A data folder that cannot be made leaves no default file; installing the catalogue reports why.
  try {
    defaultDataFile = DefaultDataFile();
  } catch (const EFileError&) {
  }
  state = ReadSavedState(defaultDataFile);
  InstallBundledCatalogue(DefaultDataFile());
  Load(state.NameFile);
}

void TCatalogueDocument::New() {
  // After a data file that could not be read there is no previous folder; the data folder serves.
  const QString folder = FFileName.isEmpty() ? DefaultDataFolder() : QFileInfo(FFileName).path();
  ++FGeneration;
  SetGroups({});
  SetFileName(QDir(folder).filePath(tr(UntitledName)), true);
  // Also when the untitled name is the one already written: the new catalogue owes that file nothing.
  FOnDisk.reset();
}

void TCatalogueDocument::Load(const QString& path) {
  // Read first: a file that cannot be read leaves the document as it was.
  TDiskContent content;
  TGroups groups = ReadDataFile(path, &content);
  ++FGeneration;
  FGroups = std::move(groups);
  SetFileName(path, false);
  FOnDisk = std::move(content);
  FLastFileName = path;
  emit CatalogueChanged();
}

QStringList TCatalogueDocument::UnsavableNames() const {
  return ::UnsavableNames(FGroups);
}

void TCatalogueDocument::Save(const QString& path) {
  TDiskContent written;
  WriteDataFile(path, FGroups, &written);
  SetFileName(path, false);
  FOnDisk = std::move(written);
  FLastFileName = path;
}

bool TCatalogueDocument::IsUntitled() const {
  return FFileName.isEmpty() || QFileInfo(FFileName).fileName() == tr(UntitledName);
}

bool TCatalogueDocument::ChangedOnDisk() const {
  return FOnDisk && DiffersOnDisk(FFileName, *FOnDisk);
}

void TCatalogueDocument::AddCategory(const TGroupRec& group) {
  FGroups.append(group);
  emit CatalogueChanged();
}

void TCatalogueDocument::ReplaceCategory(int index, const TGroupRec& group) {
  FGroups[index] = group;
  emit CatalogueChanged();
  SetFileName(FFileName, true);
}

void TCatalogueDocument::RemoveCategory(int index) {
  FGroups.removeAt(index);
  emit CatalogueChanged();
  SetFileName(FFileName, true);
}

void TCatalogueDocument::SetFileName(const QString& path, bool modified) {
  if (path != FFileName) FOnDisk.reset();
  FFileName = path;
  FModified = modified;
  emit StateChanged();
}

void TCatalogueDocument::SetGroups(const TGroups& groups) {
  FGroups = groups;
  emit CatalogueChanged();
}
