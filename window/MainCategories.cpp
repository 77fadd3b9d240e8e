// The category commands and the About box: modal dialogs made for each use.
#include "window/Main.h"

#include "category/UEdit.h"
#include "info/About.h"
#include "ui/UserDialogs.h"
#include "window/ConversionPanel.h"
#include "window/CurrentConversion.h"
#include "window/RatesCommand.h"

#include <QScopeGuard>

bool TFMain::EditCategory() {
  const int active = FConversion->Category();
  if (active < 0) return false;
  // The editor's OK writes its copy of the category: rates arriving meanwhile must not be written first and
  // then undone by it.
  FRates->Hold();
  const auto release = qScopeGuard([this] { FRates->Release(); });
  TGroupRec group = FDocument.Groups()[active];
  TFEdit editor(group, this);
  if (UserDialogs().RunModal(editor) == QDialog::Accepted) FDocument.ReplaceCategory(active, group);
  return editor.Confirmed();
}

void TFMain::actChangeExecute() {
  EditCategory();
}

// The new category is a proposal: OK adds it to the document, leaving the editor otherwise takes it back,
// so that nothing unsaved is left behind with no mark and no question on closing.
void TFMain::actNewCatExecute() {
  const int before = FConversion->Category();
  const bool modified = Modified();
  // Until the proposal is taken or taken back.
  FRates->Hold();
  const auto release = qScopeGuard([this] { FRates->Release(); });
  FDocument.AddCategory({tr("Nová kategorie"), {{tr("Základní jednotka"), QStringLiteral("1")}}});
  const int added = static_cast<int>(FDocument.Groups().size()) - 1;
  FPanel->ShowCategory(added);
  if (EditCategory()) {
    if (!Modified()) UpdateCaption(FileName(), true);
    return;
  }
  FDocument.RemoveCategory(added);
  UpdateCaption(FileName(), modified);
  FPanel->ShowCategory(before);
}

void TFMain::actDelCatExecute() {
  const TGroupRec* category = FConversion->Group();
  if (category == nullptr) return;
  const int active = FConversion->Category();
  if (UserDialogs().Ask(this, tr("Opravdu chcete zrušit kategorii %1?").arg(category->Name),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  FDocument.RemoveCategory(active);
}

void TFMain::actAboutExecute() {
  TAboutBox box(this);
  UserDialogs().RunModal(box);
}
