// The category commands and the About box: modal dialogs made for each use.
#include "Main.h"

#include "About.h"
#include "UEdit.h"
#include "UserDialogs.h"
#include "WrappingTabControl.h"

void TFMain::EditCategory() {
  const int active = MainPage->CurrentIndex();
  if (active < 0) return;
  TFEdit editor(Groups[active], this);
  if (UserDialogs().RunModal(editor) != QDialog::Accepted) return;
  BuildPages();
  UpdateCaption(FFileName, true);
}

void TFMain::actChangeExecute() {
  EditCategory();
}

void TFMain::actNewCatExecute() {
  Groups.append({tr("Nová kategorie"), {{tr("Základní jednotka"), QStringLiteral("1")}}});
  BuildPages();
  MainPage->SetCurrentIndex(MainPage->Count() - 1);
  EditCategory();
}

void TFMain::actDelCatExecute() {
  const int active = MainPage->CurrentIndex();
  if (active < 0) return;
  if (UserDialogs().Ask(this, tr("Opravdu chcete zrušit kategorii %1?").arg(MainPage->TabText(active)),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  Groups.removeAt(active);
  BuildPages();
  UpdateCaption(FFileName, true);
}

void TFMain::actAboutExecute() {
  TAboutBox box(this);
  UserDialogs().RunModal(box);
}
