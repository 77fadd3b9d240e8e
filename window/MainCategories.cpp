// The category commands and the About box: modal dialogs made for each use.
#include "window/Main.h"

#include "category/UEdit.h"
#include "info/About.h"
#include "ui/UserDialogs.h"
#include "window/WrappingTabControl.h"

void TFMain::EditCategory() {
  const int active = MainPage->CurrentIndex();
  if (active < 0) return;
  TGroupRec group = FDocument.Groups()[active];
  TFEdit editor(group, this);
  if (UserDialogs().RunModal(editor) != QDialog::Accepted) return;
  FDocument.ReplaceCategory(active, group);
}

void TFMain::actChangeExecute() {
  EditCategory();
}

void TFMain::actNewCatExecute() {
  FDocument.AddCategory({tr("Nová kategorie"), {{tr("Základní jednotka"), QStringLiteral("1")}}});
  MainPage->SetCurrentIndex(MainPage->Count() - 1);
  EditCategory();
}

void TFMain::actDelCatExecute() {
  const int active = MainPage->CurrentIndex();
  if (active < 0) return;
  if (UserDialogs().Ask(this, tr("Opravdu chcete zrušit kategorii %1?").arg(MainPage->TabText(active)),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  FDocument.RemoveCategory(active);
}

void TFMain::actAboutExecute() {
  TAboutBox box(this);
  UserDialogs().RunModal(box);
}
