// The document commands: New, Open, Save, Save As, Exit, and the question on closing.
#include "Main.h"

#include "CategoryPage.h"
#include "DataFile.h"
#include "DefaultDataFile.h"
#include "InputEdit.h"
#include "UserDialogs.h"
#include "WrappingTabControl.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace {

const QString UntitledName = QStringLiteral("Beze jména.dat");

QString FileNamePart(const QString& path) {
  return QFileInfo(path).fileName();
}

}  // namespace

void TFMain::actNewExecute() {
  Groups.clear();
  BuildPages();
  // After a data file that could not be read there is no previous folder; the data folder serves.
  const QString folder = FFileName.isEmpty() ? DefaultDataFolder() : QFileInfo(FFileName).path();
  UpdateCaption(QDir(folder).filePath(UntitledName), true);
}

void TFMain::actOpenExecute() {
  const QString name = UserDialogs().OpenFileName(this, FFileName);
  if (!name.isEmpty()) LoadFile(name);
}

void TFMain::actSaveExecute() {
  if (FFileName.isEmpty() || FileNamePart(FFileName) == UntitledName)
    SaveAs(FFileName);
  else
    SaveFile(FFileName);
}

void TFMain::actSaveAsExecute() {
  SaveAs(FFileName);
}

void TFMain::SaveAs(const QString& defaultName) {
  const QString name = UserDialogs().SaveFileName(this, defaultName);
  if (name.isEmpty()) return;
  if (QFileInfo::exists(name) &&
      UserDialogs().Ask(this,
                        tr("Soubor %1 existuje. Chcete jej přepsat?").arg(QDir::toNativeSeparators(name)),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  SaveFile(name);
}

bool TFMain::SaveFile(const QString& name) {
  // Names that differ only in letter case, and the like, would not read back; the user decides.
  const QStringList unsavable = UnsavableNames(Groups);
  if (!unsavable.isEmpty() &&
      UserDialogs().Ask(this,
                        tr("Tyto údaje soubor neuloží tak, jak jsou, a po otevření budou jiné:\n\n%1\n\n"
                           "Chcete přesto uložit?")
                            .arg(unsavable.join(u'\n')),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return false;
  WriteDataFile(name, Groups);
  UpdateCaption(name, false);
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
  bool closing = true;
  if (FModified) {
    const QMessageBox::StandardButton answer =
        UserDialogs().Ask(this, tr("Chcete uložit %1?").arg(FileNamePart(FFileName)),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
      if (!SaveFile(FFileName)) return false;
    } else if (answer != QMessageBox::No) {
      closing = false;
    }
  }
  CollectParams();
  SaveState(Params);
  return closing;
}

void TFMain::CollectParams() {
  // No document name means the data file could not be read at start: keep remembering that file rather
  // than an empty name that would show an empty converter at every later start.
  if (!FFileName.isEmpty()) Params.NameFile = FFileName;
  Params.Top = y();
  Params.Left = x();
  Params.TabIndex = MainPage->CurrentIndex();
  if (const TCategoryPage* page = ActivePage()) {
    Params.BoxIn = SelectedRow(page->InputList());
    Params.BoxOut = SelectedRow(page->OutputList());
  }
  Params.PrecIndex = cb_prec->currentIndex();
  Params.ValueIn = edIn->text();
}
