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
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <utility>

#include "catalogue/UnitSearch.h"
#include "conversion/UnitSentence.h"
#include "help/HelpWindow.h"
#include "window/CategoryPage.h"
#include "window/InputEdit.h"
#include "window/Main.h"
#include "window/UnitList.h"
#include "window/UnitListModel.h"
#include "window/WrappingTabControl.h"

namespace {

constexpr int CategoryRole = Qt::UserRole;
constexpr int UnitRole = Qt::UserRole + 1;
// Between the search field and the panel of matches below it.
constexpr int MatchesSpacing = 2;

// The search field's own keys, handed to the window before the field sees them.
class TSearchKeys : public QObject {
 public:
  TSearchKeys(QObject* parent, std::function<bool(const QKeyEvent&)> handle)
      : QObject(parent), FHandle(std::move(handle)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Esc is also the window's key to quit: the field claims it before any shortcut could take it.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      event->accept();
      return true;
    }
    return event->type() == QEvent::KeyPress && FHandle(*static_cast<QKeyEvent*>(event));
  }

 private:
  std::function<bool(const QKeyEvent&)> FHandle;
};

}  // namespace

QWidget* TFMain::CreateSearchBar() {
  auto* bar = new QWidget;
  edSearch = new QLineEdit;
  edSearch->setObjectName(QStringLiteral("edSearch"));
  edSearch->setProperty(HelpContextProperty, hcMainWindow);
  edSearch->setProperty(HelpAnchorProperty, QStringLiteral("hledani"));
  edSearch->setPlaceholderText(tr("Hledat jednotku (Ctrl+F)"));
  edSearch->setToolTip(tr("Část jména nebo značky jednotky; na velikosti písmen a diakritice nezáleží"));
  edSearch->setStatusTip(edSearch->toolTip());
  edSearch->installEventFilter(
      new TSearchKeys(edSearch, [this](const QKeyEvent& key) { return SearchKeyPressed(key); }));
  connect(edSearch, &QLineEdit::textChanged, this, &TFMain::ShowClearButton);
  connect(edSearch, &QLineEdit::textChanged, this, &TFMain::SearchChanged);

  lbFound = new QListWidget;
  lbFound->setObjectName(QStringLiteral("lbFound"));
  lbFound->setProperty(HelpContextProperty, hcMainWindow);
  lbFound->setProperty(HelpAnchorProperty, QStringLiteral("hledani"));
  lbFound->setToolTip(tr("Jednotky jiných kategorií; Enter nebo klepnutí přepne na jejich záložku"));
  lbFound->setFixedHeight(Scaled(90));
  lbFound->hide();
  connect(lbFound, &QListWidget::itemActivated, this, &TFMain::ChooseFound);
  connect(lbFound, &QListWidget::itemClicked, this, &TFMain::ChooseFound);

  auto* layout = new QVBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(MatchesSpacing);
  layout->addWidget(edSearch);
  layout->addWidget(lbFound);
  return bar;
}

// The field's own button that empties it shows only while the field has text: it is made with the first
// text, since its icon comes from the icon theme at a cost the start need not pay.
void TFMain::ShowClearButton(const QString& typed) {
  if (typed.isEmpty() || edSearch->isClearButtonEnabled()) return;
  edSearch->setClearButtonEnabled(true);
  NameClearButton();
}

// Esc clears the field, and in an empty field goes back to the input; it never quits from here. Down goes
// on to what the search found, Enter takes the first of it, or after a whole conversion goes on to its value.
bool TFMain::SearchKeyPressed(const QKeyEvent& key) {
  if (key.modifiers() & ~Qt::KeypadModifier) return false;
  const bool foundElsewhere =
      !lbFound->isHidden() && lbFound->count() > 0 && lbFound->item(0)->data(CategoryRole).isValid();
  TCategoryPage* page = ActivePage();
  switch (key.key()) {
    case Qt::Key_Escape:
      if (edSearch->text().isEmpty())
        edIn->setFocus(Qt::OtherFocusReason);
      else
        edSearch->clear();
      return true;
    case Qt::Key_Down:
      if (foundElsewhere) {
        lbFound->setCurrentRow(0);
        lbFound->setFocus(Qt::OtherFocusReason);
      } else if (page != nullptr) {
        page->InputList()->setFocus(Qt::OtherFocusReason);
      }
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (foundElsewhere) {
        ChooseFound(lbFound->item(0));
      } else if (FSearchIndex && ReadSentence(*FSearchIndex, edSearch->text())) {
        // A whole conversion is shown already: Enter goes on to its value and keeps its units.
        edIn->setFocus(Qt::OtherFocusReason);
      } else if (page != nullptr && !edSearch->text().isEmpty()) {
        const int row = page->InputList()->UnitModel()->FirstMatchRow();
        if (row >= 0) page->InputList()->SetUnit(page->InputList()->UnitModel()->UnitAt(row));
        page->InputList()->setFocus(Qt::OtherFocusReason);
      }
      return true;
    default:
      return false;
  }
}

// The active tab shows the units found in its category; when it has none, the list below the field offers
// the categories and the other categories' units that were found. A whole conversion ("5 km na metry")
// is shown as if chosen: its tab, both units and the value.
void TFMain::SearchChanged(const QString& typed) {
  // Choosing the sentence's tab asks again; the sentence is already being shown.
  if (FShowingSentence) return;
  lbFound->clear();
  TCategoryPage* page = ActivePage();
  if (SearchKey(typed).isEmpty()) {
    if (page != nullptr) page->SetFilter(std::nullopt);
    return ShowMatches(false);
  }
  const TGroups& groups = FDocument.Groups();
  if (!FSearchIndex) FSearchIndex.emplace(groups);
  if (const std::optional<TSentence> sentence = ReadSentence(*FSearchIndex, typed)) {
    if (page != nullptr) page->SetFilter(std::nullopt);
    ShowMatches(false);
    const TUnitPair& pair = sentence->Reading.Choice.Pair;
    FShowingSentence = true;
    ShowConversion(pair.Category, pair.From, pair.To, sentence->Input);
    FShowingSentence = false;
    if (TCategoryPage* shown = ActivePage()) shown->SetFilter(std::nullopt);
    return;
  }
  const TSearchHits hits = FSearchIndex->Search(typed);
  if (page != nullptr && page->SetFilter(hits.UnitsIn(MainPage->CurrentIndex()))) return ShowMatches(false);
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
  if (lbFound->count() == 0) new QListWidgetItem(tr("Žádná jednotka tomu neodpovídá"), lbFound);
  ShowMatches(true);
}

// The panel takes its room from the unit lists, which meanwhile show little more than the chosen units:
// the window keeps its size, and nothing below the lists moves as the panel comes and goes. Showing a
// control lays its window out at once, so the lists give up their room before the panel comes.
void TFMain::ShowMatches(bool show) {
  if (show != lbFound->isHidden()) return;
  if (!show) lbFound->hide();
  for (TCategoryPage* page : MainPage->findChildren<TCategoryPage*>()) page->SetListHeight(ListHeight(show));
  if (show) lbFound->show();
}

int TFMain::ListHeight(bool matchesShown) const {
  const int designed = Scaled(140);
  return matchesShown ? designed - lbFound->minimumHeight() - MatchesSpacing : designed;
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
  // The units first: the search keeps the chosen units in sight, and must know them.
  ShowCategoryChoice();
  SearchChanged(edSearch->text());
  Convert();
  // Only looked at on the way to another tab: not a conversion the user made.
  FHistoryTimer->stop();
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
  ShowStars();
}

// The rows move in place: the star may come from a menu over the very list whose rows move.
void TFMain::ShowStars() {
  for (TCategoryPage* page : MainPage->findChildren<TCategoryPage*>())
    page->SetStarred(FFavourites.StarredUnits(FDocument.Groups()[page->Number()]));
}
