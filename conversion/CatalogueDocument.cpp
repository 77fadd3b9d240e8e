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

}  // namespace

// A release whose version begins differently keeps its state apart.
QString SavedStateKey() {
  return QStringLiteral("Software/Korvel/Velmora/%1.%2/State")
      .arg(VELMORA_VERSION_MAJOR)
      .arg(VELMORA_VERSION_MINOR);
}

TCatalogueDocument::TCatalogueDocument(QObject* parent) : QObject(parent) {}

void TCatalogueDocument::InstallBundledCatalogue() {
  ::InstallBundledCatalogue(DefaultDataFile());
}

TParams TCatalogueDocument::ReadState() {
  const TParams defaults;
  TKRRegistry registry;
  registry.OpenKey(SavedStateKey());
  // One value of the wrong type, or beyond 32 bits, falls back to its default and no further: the rest of
  // the state still counts, and the data file still opens.
  const auto integer = [&registry](const QString& name, qint32 defaultValue) {
    try {
      return registry.ReadIntegerDef(name, defaultValue);
    } catch (const ERegistryException&) {
      return defaultValue;
    }
  };
  const auto text = [&registry](const QString& name, const QString& defaultValue) {
    try {
      return registry.ReadStringDef(name, defaultValue);
    } catch (const ERegistryException&) {
      return defaultValue;
    }
  };
  TParams state;
  // A data folder that cannot be made leaves no default file; installing the catalogue reports why.
  QString defaultFile;
  try {
    defaultFile = DefaultDataFile();
  } catch (const EFileError&) {
  }
  state.NameFile = text(QStringLiteral("NameFile"), defaultFile);
  state.Top = integer(QStringLiteral("Top"), defaults.Top);
  state.Left = integer(QStringLiteral("Left"), defaults.Left);
  state.Width = integer(QStringLiteral("Width"), defaults.Width);
  state.Height = integer(QStringLiteral("Height"), defaults.Height);
  state.TabIndex = integer(QStringLiteral("TabIndex"), defaults.TabIndex);
  state.BoxIn = integer(QStringLiteral("BoxIn"), defaults.BoxIn);
  state.BoxOut = integer(QStringLiteral("BoxOut"), defaults.BoxOut);
  state.PrecIndex = integer(QStringLiteral("PrecIndex"), defaults.PrecIndex);
  state.ValueIn = text(QStringLiteral("ValueIn"), defaults.ValueIn);
  state.CategoryChoices = text(QStringLiteral("CategoryChoices"), defaults.CategoryChoices);
  state.Favourites = text(QStringLiteral("Favourites"), defaults.Favourites);
  state.History = text(QStringLiteral("History"), defaults.History);
  state.GroupThousands = integer(QStringLiteral("GroupThousands"), defaults.GroupThousands);
  state.DecimalSeparator = text(QStringLiteral("DecimalSeparator"), defaults.DecimalSeparator);
  return state;
}

void TCatalogueDocument::WriteState(const TParams& state) {
  TKRRegistry registry;
  registry.OpenKey(SavedStateKey());
  registry.WriteString(QStringLiteral("NameFile"), state.NameFile);
  registry.WriteInteger(QStringLiteral("Top"), state.Top);
  registry.WriteInteger(QStringLiteral("Left"), state.Left);
  registry.WriteInteger(QStringLiteral("Width"), state.Width);
  registry.WriteInteger(QStringLiteral("Height"), state.Height);
  registry.WriteInteger(QStringLiteral("TabIndex"), state.TabIndex);
  registry.WriteInteger(QStringLiteral("BoxIn"), state.BoxIn);
  registry.WriteInteger(QStringLiteral("BoxOut"), state.BoxOut);
  registry.WriteInteger(QStringLiteral("PrecIndex"), state.PrecIndex);
  registry.WriteString(QStringLiteral("ValueIn"), state.ValueIn);
  registry.WriteString(QStringLiteral("CategoryChoices"), state.CategoryChoices);
  registry.WriteString(QStringLiteral("Favourites"), state.Favourites);
  registry.WriteString(QStringLiteral("History"), state.History);
  registry.WriteInteger(QStringLiteral("GroupThousands"), state.GroupThousands);
  registry.WriteString(QStringLiteral("DecimalSeparator"), state.DecimalSeparator);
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
  SetGroups({});
  SetFileName(QDir(folder).filePath(tr(UntitledName)), true);
  // Also when the untitled name is the one already written: the new catalogue owes that file nothing.
  FOnDisk.reset();
}

void TCatalogueDocument::Load(const QString& path) {
  // Read first: a file that cannot be read leaves the document as it was.
  TDiskContent content;
  TGroups groups = ReadDataFile(path, &content);
  FGroups = std::move(groups);
  SetFileName(path, false);
  FOnDisk = std::move(content);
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
