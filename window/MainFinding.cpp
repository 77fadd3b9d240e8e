// Finding units: the search field, the swap of the two units, starred units, and each category's own
// choices of units and decimals.
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "conversion/UnitSearch.h"
#include "help/HelpWindow.h"
#include "window/CategoryPage.h"
#include "window/Main.h"
#include "window/UnitList.h"
#include "window/WrappingTabControl.h"

namespace {

constexpr int CategoryRole = Qt::UserRole;
constexpr int UnitRole = Qt::UserRole + 1;

// Esc in the search field clears it; in an empty field it is the window's Esc as anywhere else.
class TSearchKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* field = static_cast<QLineEdit*>(watched);
    if (event->type() != QEvent::KeyPress || field->text().isEmpty()) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    field->clear();
    return true;
  }
};

}  // namespace

QWidget* TFMain::CreateSearchBar() {
  auto* bar = new QWidget;
  edSearch = new QLineEdit;
  edSearch->setObjectName(QStringLiteral("edSearch"));
  edSearch->setProperty(HelpContextProperty, hcMainWindow);
  edSearch->setPlaceholderText(tr("Hledat jednotku (Ctrl+F)"));
  edSearch->setToolTip(tr("Část jména nebo značky jednotky; na velikosti písmen a diakritice nezáleží"));
  edSearch->setStatusTip(edSearch->toolTip());
  edSearch->setClearButtonEnabled(true);
  edSearch->installEventFilter(new TSearchKeys(edSearch));
  connect(edSearch, &QLineEdit::textChanged, this, &TFMain::SearchChanged);

  lbFound = new QListWidget;
  lbFound->setObjectName(QStringLiteral("lbFound"));
  lbFound->setProperty(HelpContextProperty, hcMainWindow);
  lbFound->setToolTip(tr("Jednotky jiných kategorií; Enter nebo klepnutí přepne na jejich záložku"));
  lbFound->setMaximumHeight(Scaled(90));
  lbFound->hide();
  connect(lbFound, &QListWidget::itemActivated, this, &TFMain::ChooseFound);
  connect(lbFound, &QListWidget::itemClicked, this, &TFMain::ChooseFound);
  // Down from the search field goes on to what it found.
  connect(edSearch, &QLineEdit::returnPressed, this, [this] {
    if (lbFound->isVisible() && lbFound->count() > 0) ChooseFound(lbFound->item(0));
  });

  auto* layout = new QVBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(edSearch);
  layout->addWidget(lbFound);
  return bar;
}

// The active tab shows the units found in its category; when it has none, the list below the field offers
// the categories and the other categories' units that were found.
void TFMain::SearchChanged(const QString& typed) {
  lbFound->clear();
  TCategoryPage* page = ActivePage();
  if (SearchKey(typed).isEmpty()) {
    if (page != nullptr) page->SetFilter(std::nullopt);
    lbFound->hide();
    return;
  }
  const TGroups& groups = FDocument.Groups();
  if (!FSearchIndex) FSearchIndex.emplace(groups);
  const TSearchHits hits = FSearchIndex->Search(typed);
  if (page != nullptr && page->SetFilter(hits.UnitsIn(MainPage->CurrentIndex()))) {
    lbFound->hide();
    return;
  }
  for (const int category : hits.Categories) {
    auto* item = new QListWidgetItem(tr("%1 (kategorie)").arg(groups[category].Name), lbFound);
    item->setData(CategoryRole, category);
  }
  // "palec – Délka"
  for (const TUnitRef& found : hits.Units) {
    const TGroupRec& category = groups[found.Category];
    auto* item =
        new QListWidgetItem(tr("%1 – %2").arg(category.Units[found.Unit].Name, category.Name), lbFound);
    item->setData(CategoryRole, found.Category);
    item->setData(UnitRole, found.Unit);
  }
  lbFound->setVisible(true);
  if (lbFound->count() == 0) new QListWidgetItem(tr("Žádná jednotka tomu neodpovídá"), lbFound);
}

void TFMain::ChooseFound(const QListWidgetItem* item) {
  if (item == nullptr || !item->data(CategoryRole).isValid()) return;
  const int category = item->data(CategoryRole).toInt();
  const QVariant unit = item->data(UnitRole);
  edSearch->clear();
  MainPage->SetCurrentIndex(category);
  if (TCategoryPage* page = ActivePage()) {
    if (unit.isValid()) page->InputList()->SetUnit(unit.toInt());
    page->InputList()->setFocus();
  }
}

void TFMain::TabChanged() {
  SearchChanged(edSearch->text());
  ShowCategoryChoice();
  Convert();
}

// The category's own last units and decimals; the first units on a first visit.
void TFMain::ShowCategoryChoice() {
  TCategoryPage* page = ActivePage();
  if (page == nullptr) return;
  const TGroupRec& category = FDocument.Groups()[MainPage->CurrentIndex()];
  const std::optional<TCategoryChoice> choice = FCategoryMemory.Choice(category.Name);
  const QSignalBlocker inputBlocker(page->InputList());
  const QSignalBlocker outputBlocker(page->OutputList());
  const QSignalBlocker precisionBlocker(cb_prec);
  // A unit since renamed or removed counts as a first visit.
  const auto unit = [&category](const QString& name) {
    const int index = TCategoryMemory::UnitIndex(category, name);
    return index >= 0 || category.Units.isEmpty() ? index : 0;
  };
  page->InputList()->SetUnit(unit(choice ? choice->In : QString()));
  page->OutputList()->SetUnit(unit(choice ? choice->Out : QString()));
  if (choice && choice->Precision >= -1 && choice->Precision < cb_prec->count())
    cb_prec->setCurrentIndex(choice->Precision);
}

void TFMain::RememberCategoryChoice(int precision) {
  const TCategoryPage* page = ActivePage();
  if (page == nullptr) return;
  const TGroupRec& category = FDocument.Groups()[MainPage->CurrentIndex()];
  const auto name = [&category](int unit) { return unit >= 0 ? category.Units[unit].Name : QString(); };
  FCategoryMemory.Remember(category.Name,
                           {name(page->InputList()->Unit()), name(page->OutputList()->Unit()), precision});
}

void TFMain::actSwapExecute() {
  TCategoryPage* page = ActivePage();
  if (page == nullptr) return;
  const int in = page->InputList()->Unit();
  const int out = page->OutputList()->Unit();
  {
    const QSignalBlocker inputBlocker(page->InputList());
    const QSignalBlocker outputBlocker(page->OutputList());
    page->InputList()->SetUnit(out);
    page->OutputList()->SetUnit(in);
  }
  Convert();
}

void TFMain::actSearchExecute() {
  edSearch->setFocus(Qt::ShortcutFocusReason);
  edSearch->selectAll();
}

void TFMain::ToggleStar(int unit) {
  const int category = MainPage->CurrentIndex();
  if (category < 0) return;
  FFavourites.Toggle(FDocument.Groups()[category].Name, FDocument.Groups()[category].Units[unit].Name);
  // The lists are built anew in their new order; the choices of every category come back from memory.
  BuildPages();
}
