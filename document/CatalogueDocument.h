// The document the window and velmora-cli work on: the unit catalogue, the data file it belongs to and
// whether it has unsaved changes.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "catalogue/Catalogue.h"
#include "catalogue/DataFile.h"
#include "settings/Params.h"

class TCatalogueDocument : public QObject {
  Q_OBJECT

 public:
  explicit TCatalogueDocument(QObject* parent = nullptr);

  const TGroups& Groups() const { return FGroups; }
  const QString& FileName() const { return FFileName; }
  bool Modified() const { return FModified; }
  // Counts the catalogues the document has held: New and Load start another. Work begun for one catalogue
  // (a download of the rates) tells by it that the catalogue it was begun for is gone.
  quint64 Generation() const { return FGeneration; }

  // What the window does at start and velmora-cli without a file of its own: read the saved state into
  // `state`, install the bundled catalogue when missing, then load the data file the state names. The
  // state is filled first, so a catalogue that cannot be installed or read still leaves the state.
  void OpenUserCatalogue(TParams& state);

  // An empty, modified catalogue named "Beze jména.dat" in the folder of the current file (the default
  // data folder when there is none).
  void New();
  // Replaces the catalogue by the file's content; a file that cannot be read raises and changes nothing.
  void Load(const QString& path);
  // Names that the file would not keep as they are; the caller asks the user before Save.
  QStringList UnsavableNames() const;
  // Writes the catalogue to the file, which becomes the document's; a failed write raises and changes
  // nothing.
  void Save(const QString& path);
  // True for the name New gives, which Save treats as no name at all.
  bool IsUntitled() const;
  // The data file a later start opens: the one loaded or saved last, also a missing file that loaded as
  // an empty catalogue. An untitled catalogue that was never written is no file of the user's; empty while
  // no load or save has succeeded.
  const QString& LastFileName() const { return FLastFileName; }
  // True when someone else has written the document's file since it was loaded or saved, or has created
  // it where there was none; saving now would lose what they wrote. A file deleted since counts as
  // unchanged: nothing is lost, saving creates it again. False after New and for a name set from outside,
  // where nothing was read or written.
  bool ChangedOnDisk() const;

  // Changes to the catalogue by the category commands. A new category is only a proposal until it is
  // edited, so adding one leaves the modified flag alone; replacing and removing set it.
  void AddCategory(const TGroupRec& group);
  void ReplaceCategory(int index, const TGroupRec& group);
  void RemoveCategory(int index);
  // Used where the window sets the document's name and flag itself.
  void SetFileName(const QString& path, bool modified);
  void SetGroups(const TGroups& groups);

 signals:
  // The catalogue changed: tabs and lists must be built again.
  void CatalogueChanged();
  // The file name or the modified flag changed: the caption follows.
  void StateChanged();

 private:
  TGroups FGroups;
  QString FFileName;
  bool FModified = false;
  // What the file held when it was last loaded or saved; nothing while no load or save belongs to it.
  std::optional<TDiskContent> FOnDisk;
  QString FLastFileName;
  quint64 FGeneration = 0;
};
