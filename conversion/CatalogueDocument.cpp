#include "conversion/CatalogueDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "VelmoraVersion.h"
#include "conversion/DataFile.h"
#include "conversion/DefaultDataFile.h"
#include "conversion/FileError.h"
#include "conversion/KRRegistry.h"

namespace {

const char* const UntitledName = QT_TRANSLATE_NOOP("TCatalogueDocument", "Beze jména.dat");

// The store's typed reads and writes, chosen by the type of the field.
qint32 ReadValueDef(const TKRRegistry& registry, const QString& name, qint32 defaultValue) {
  return registry.ReadIntegerDef(name, defaultValue);
}
QString ReadValueDef(const TKRRegistry& registry, const QString& name, const QString& defaultValue) {
  return registry.ReadStringDef(name, defaultValue);
}
void WriteValue(TKRRegistry& registry, const QString& name, qint32 value) {
  registry.WriteInteger(name, value);
}
void WriteValue(TKRRegistry& registry, const QString& name, const QString& value) {
  registry.WriteString(name, value);
}

}  // namespace

QString SavedStateKey() {
  return SavedStateKey(VELMORA_VERSION_MAJOR, VELMORA_VERSION_MINOR);
}

QString SavedStateKey(int major, int minor) {
  return QStringLiteral("Software/Korvel/Velmora/%1.%2/State").arg(major).arg(minor);
}

TCatalogueDocument::TCatalogueDocument(QObject* parent) : QObject(parent) {}

void TCatalogueDocument::InstallBundledCatalogue() {
  ::InstallBundledCatalogue(DefaultDataFile());
}

TParams TCatalogueDocument::ReadState() {
  TKRRegistry registry;
  registry.OpenKey(SavedStateKey());
  TParams state;
  // A data folder that cannot be made leaves no default file; installing the catalogue reports why.
  try {
    state.NameFile = DefaultDataFile();
  } catch (const EFileError&) {
  }
  // One value of the wrong type, or beyond 32 bits, keeps its default and no further: the rest of the
  // state still counts, and the data file still opens.
  for (const TSavedValue& value : SavedValues) {
    const QString name = QLatin1String(value.Name);
    std::visit(
        [&](auto field) {
          try {
            state.*field = ReadValueDef(registry, name, state.*field);
          } catch (const ERegistryException&) {
          }
        },
        value.Field);
  }
  return state;
}

void TCatalogueDocument::WriteState(const TParams& state) {
  TKRRegistry registry;
  registry.OpenKey(SavedStateKey());
  for (const TSavedValue& value : SavedValues)
    std::visit([&](auto field) { WriteValue(registry, QLatin1String(value.Name), state.*field); },
               value.Field);
}

void TCatalogueDocument::OpenUserCatalogue(TParams& state) {
  // The state first: what the user keeps there must not be lost when the catalogue cannot be installed.
  state = ReadState();
  InstallBundledCatalogue();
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
