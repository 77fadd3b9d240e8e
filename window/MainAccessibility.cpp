// What a screen reader says of the window: the names of controls that show no caption of their own, and
// what changes where the user is not: the result, an error, the category, the search's findings.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "window/Announcer.h"
#include "window/CategoryPage.h"
#include "window/InputEdit.h"
#include "window/Main.h"
#include "window/UnitList.h"
#include "window/WrappingTabControl.h"

namespace {

// The unit's name as the label above the field shows it; none while no unit is chosen.
QString UnitShown(const QLabel& label) {
  return label.text().trimmed();
}

// Setting a name tells a screen reader of a change even when there is none; the fields are named anew at
// every keystroke.
void SetAccessibleName(QWidget* widget, const QString& name) {
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

}  // namespace

void TFMain::CreateAccessibility() {
  edSearch->setAccessibleName(tr("Hledat jednotku"));
  lbFound->setAccessibleName(tr("Jednotky jiných kategorií"));
  // Two buttons read "Kopírovat": each says what it copies.
  btCopy2->setAccessibleName(tr("Kopírovat vstup"));
  btCopy->setAccessibleName(tr("Kopírovat výsledek"));
  menuBar()->setAccessibleName(tr("Hlavní nabídka"));
  MainPage->TabArea()->verticalScrollBar()->setAccessibleName(tr("Posuvník řad záložek"));
  NameFieldsByUnits();

  // The result, an error, a new category and what a search found change away from the keyboard.
  FAnnouncer = new TAnnouncer(centralWidget());
  connect(FHistoryTimer, &QTimer::timeout, this, &TFMain::AnnounceSettled);
  connect(edIn, &QLineEdit::returnPressed, this, &TFMain::AnnounceSettled);
  connect(MainPage, &TWrappingTabControl::CurrentChanged, this, &TFMain::AnnounceCategory);
  connect(edSearch, &QLineEdit::textChanged, this, &TFMain::AnnounceSearch);
}

// The search field's own button that empties it shows only a cross.
void TFMain::NameClearButton() {
  if (auto* clear = edSearch->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
    clear->setText(tr("Vymazat hledání"));
}

// The labels above the fields show only the units; linked to the fields, they would be all Orca says of them.
void TFMain::NameFieldsByUnits() {
  const QString in = UnitShown(*lbIn);
  const QString out = UnitShown(*lbOut);
  SetAccessibleName(edIn, in.isEmpty() ? tr("Vstup") : tr("Vstup: %1").arg(in));
  SetAccessibleName(edOut, out.isEmpty() ? tr("Výsledek") : tr("Výsledek: %1").arg(out));
  FAnnouncedSettled = false;
}

// Said once the user stops typing, as the history takes the conversion, not at every keystroke.
void TFMain::AnnounceSettled() {
  if (FAnnouncedSettled) return;
  FAnnouncedSettled = true;
  const QString error = lbError->text();
  if (!error.isEmpty()) {
    QAccessibleEvent alert(lbError, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    FAnnouncer->Announce(error);
    return;
  }
  if (edOut->text().isEmpty()) return;
  // The whole value, replaced at once, as the settled text of the output field.
  QAccessibleTextUpdateEvent update(edOut, 0, edOut->text(), edOut->text());
  QAccessible::updateAccessibility(&update);
  FAnnouncer->Announce(tr("Výsledek: %1 %2").arg(edOut->text(), UnitShown(*lbOut)));
}

// The tab's own units come back with it: their result is new too, and no pause of typing will say it.
void TFMain::AnnounceCategory(int index) {
  const QString category = tr("Kategorie %1").arg(MainPage->TabText(index));
  FAnnouncedSettled = true;
  if (!lbError->text().isEmpty()) return FAnnouncer->Announce(tr("%1. %2").arg(category, lbError->text()));
  if (edOut->text().isEmpty()) return FAnnouncer->Announce(category);
  FAnnouncer->Announce(tr("%1. Výsledek: %2 %3").arg(category, edOut->text(), UnitShown(*lbOut)));
}

void TFMain::AnnounceSearch(const QString& typed) {
  if (typed.isEmpty()) return;
  const bool elsewhere = !lbFound->isHidden();
  // The list of other categories says so in its one row when nothing matched anywhere.
  const bool none = elsewhere && lbFound->count() == 1 && !lbFound->item(0)->data(Qt::UserRole).isValid();
  FAnnouncer->Announce(none        ? lbFound->item(0)->text()
                       : elsewhere ? tr("Nalezeno v jiných kategoriích: %1").arg(lbFound->count())
                                   : tr("Nalezeno v této kategorii: %1").arg(FoundHere()));
}

int TFMain::FoundHere() const {
  const TCategoryPage* page = ActivePage();
  return page ? page->InputList()->model()->rowCount() : 0;
}
