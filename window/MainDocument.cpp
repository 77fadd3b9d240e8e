// The document commands: New, Open, Save, Save As, Exit, and the question on closing.
#include "window/Main.h"

#include "settings/SavedState.h"
#include "ui/UserDialogs.h"
#include "window/BusyCursor.h"
#include "window/CurrentConversion.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

void TFMain::actNewExecute() {
  if (SaveChangesFirst()) FDocument.New();
}

void TFMain::actOpenExecute() {
  if (!SaveChangesFirst()) return;
  const QString name = UserDialogs().OpenFileName(this, FileName());
  if (name.isEmpty()) return;
  {
    const TBusyCursor busy(this);
    FDocument.Load(name);
  }
  // A mistyped name opens as an empty catalogue: the user learns why it is empty, and what Save will do.
  if (!QFileInfo::exists(name))
    UserDialogs().Inform(this,
                         tr("Soubor %1 zatím neexistuje. Katalog je prázdný; soubor vznikne, až ho uložíte.")
                             .arg(QDir::toNativeSeparators(name)));
}

void TFMain::actSaveExecute() {
  SaveDocument();
}

bool TFMain::SaveDocument() {
  // An untitled document has no file of its own yet: the user names one.
  return FDocument.IsUntitled() ? SaveAs(FileName()) : SaveFile(FileName());
}

bool TFMain::SaveChangesFirst() {
  if (!Modified()) return true;
  const QMessageBox::StandardButton answer =
      UserDialogs().Ask(this, tr("Chcete uložit %1?").arg(QFileInfo(FileName()).fileName()),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (answer == QMessageBox::No) return true;
  return answer == QMessageBox::Yes && SaveDocument();
}

void TFMain::actSaveAsExecute() {
  SaveAs(FileName());
}

bool TFMain::SaveAs(const QString& defaultName) {
  const QString name = UserDialogs().SaveFileName(this, defaultName);
  if (name.isEmpty()) return false;
  if (QFileInfo::exists(name) &&
      UserDialogs().Ask(this,
                        tr("Soubor %1 existuje. Chcete jej přepsat?").arg(QDir::toNativeSeparators(name)),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return false;
  return SaveFile(name);
}

bool TFMain::SaveFile(const QString& name) {
  // Names that differ only in letter case, and the like, would not read back; the user decides.
  const QStringList unsavable = FDocument.UnsavableNames();
  if (!unsavable.isEmpty() &&
      UserDialogs().Ask(this,
                        tr("Tyto údaje soubor neuloží tak, jak jsou, a po otevření budou jiné:\n\n%1\n\n"
                           "Chcete přesto uložit?")
                            .arg(unsavable.join(u'\n')),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return false;
  // Another copy of the program, or another editor, may have saved its own changes meanwhile.
  if (name == FileName() && FDocument.ChangedOnDisk() &&
      UserDialogs().Ask(this,
                        tr("Soubor %1 byl od otevření změněn jiným programem. Chcete jej přesto přepsat?")
                            .arg(QDir::toNativeSeparators(name)),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return false;
  FDocument.Save(name);
  return true;
}

void TFMain::actExitExecute() {
  close();
}

void TFMain::closeEvent(QCloseEvent* event) {
  // Ignored first: an error on the way keeps the window open.
  event->ignore();
  if (FormClose()) event->accept();
}

bool TFMain::FormClose() {
  const bool closing = SaveChangesFirst();
  CollectParams();
  WriteSavedState(Params);
  return closing;
}

void TFMain::CollectParams() {
  // An untitled catalogue that was dropped unsaved, or a data file that could not be read at start, is no
  // file to start from: keep the last one loaded or saved rather than show an empty converter at every
  // later start.
  if (!FDocument.LastFileName().isEmpty()) Params.NameFile = FDocument.LastFileName();
  Params.Top = y();
  Params.Left = x();
  Params.Width = width();
  Params.Height = height();
  Params.TabIndex = FConversion->Category();
  if (FConversion->Group() != nullptr) {
    Params.BoxIn = FConversion->In();
    Params.BoxOut = FConversion->Out();
  }
  Params.PrecIndex = FConversion->Precision();
  Params.ValueIn = FConversion->Input();
  CollectAids();
}
