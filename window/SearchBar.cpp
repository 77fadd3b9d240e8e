#include "window/SearchBar.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <functional>
#include <utility>

#include "conversion/UnitSentence.h"
#include "document/CatalogueDocument.h"
#include "help/HelpWindow.h"
#include "ui/FontScaled.h"
#include "window/CurrentConversion.h"

namespace {

constexpr int CategoryRole = Qt::UserRole;
constexpr int UnitRole = Qt::UserRole + 1;
// Between the search field and the panel of matches below it.
constexpr int MatchesSpacing = 2;

// The search field's own keys, handed to the bar before the field sees them.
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

TSearchBar::TSearchBar(const TCatalogueDocument& document, const TCurrentConversion& conversion,
                       QWidget* parent)
    : QWidget(parent), FDocument(document), FConversion(conversion) {
  edSearch = new QLineEdit;
  edSearch->setObjectName(QStringLiteral("edSearch"));
  edSearch->setProperty(HelpContextProperty, hcMainWindow);
  edSearch->setProperty(HelpAnchorProperty, QStringLiteral("hledani"));
  edSearch->setPlaceholderText(tr("Hledat jednotku (Ctrl+F)"));
  edSearch->setToolTip(tr("Část jména nebo značky jednotky; na velikosti písmen a diakritice nezáleží"));
  edSearch->setStatusTip(edSearch->toolTip());
  edSearch->setAccessibleName(tr("Hledat jednotku"));
  edSearch->installEventFilter(
      new TSearchKeys(edSearch, [this](const QKeyEvent& key) { return KeyPressed(key); }));
  connect(edSearch, &QLineEdit::textChanged, this, &TSearchBar::ShowClearButton);
  connect(edSearch, &QLineEdit::textChanged, this, [this](const QString& typed) {
    Search(typed);
    emit Searched(typed);
  });

  lbFound = new QListWidget;
  lbFound->setObjectName(QStringLiteral("lbFound"));
  lbFound->setProperty(HelpContextProperty, hcMainWindow);
  lbFound->setProperty(HelpAnchorProperty, QStringLiteral("hledani"));
  lbFound->setToolTip(tr("Jednotky jiných kategorií; Enter nebo klepnutí přepne na jejich záložku"));
  lbFound->setAccessibleName(tr("Jednotky jiných kategorií"));
  lbFound->setFixedHeight(FontScaled(*this, 90));
  lbFound->hide();
  connect(lbFound, &QListWidget::itemActivated, this, &TSearchBar::ChooseFound);
  connect(lbFound, &QListWidget::itemClicked, this, &TSearchBar::ChooseFound);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(MatchesSpacing);
  layout->addWidget(edSearch);
  layout->addWidget(lbFound);
}

void TSearchBar::Activate() {
  edSearch->setFocus(Qt::ShortcutFocusReason);
  edSearch->selectAll();
}

void TSearchBar::Refresh() {
  Search(edSearch->text());
}

void TSearchBar::ForgetCatalogue() {
  FSearchIndex.reset();
}

std::optional<QString> TSearchBar::MatchesSummary() const {
  if (lbFound->isHidden()) return std::nullopt;
  // The list says so in its one row when nothing matched anywhere.
  const bool none = lbFound->count() == 1 && !lbFound->item(0)->data(CategoryRole).isValid();
  return none ? lbFound->item(0)->text() : tr("Nalezeno v jiných kategoriích: %1").arg(lbFound->count());
}

// The field's own button that empties it shows only while the field has text: it is made with the first
// text, since its icon comes from the icon theme at a cost the start need not pay.
void TSearchBar::ShowClearButton(const QString& typed) {
  if (typed.isEmpty() || edSearch->isClearButtonEnabled()) return;
  edSearch->setClearButtonEnabled(true);
  NameClearButton();
}

// The button shows only a cross.
void TSearchBar::NameClearButton() {
  if (auto* clear = edSearch->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
    clear->setText(tr("Vymazat hledání"));
}

// Esc clears the field, and in an empty field goes back to the input; it never quits from here. Down goes
// on to what the search found, Enter takes the first of it, or after a whole conversion goes on to its value.
bool TSearchBar::KeyPressed(const QKeyEvent& key) {
  if (key.modifiers() & ~Qt::KeypadModifier) return false;
  const bool foundElsewhere =
      !lbFound->isHidden() && lbFound->count() > 0 && lbFound->item(0)->data(CategoryRole).isValid();
  switch (key.key()) {
    case Qt::Key_Escape:
      if (edSearch->text().isEmpty())
        emit InputWanted();
      else
        edSearch->clear();
      return true;
    case Qt::Key_Down:
      if (foundElsewhere) {
        lbFound->setCurrentRow(0);
        lbFound->setFocus(Qt::OtherFocusReason);
      } else {
        emit UnitsWanted();
      }
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (foundElsewhere) {
        ChooseFound(lbFound->item(0));
      } else if (FSearchIndex && ReadSentence(*FSearchIndex, edSearch->text())) {
        // A whole conversion is shown already: Enter goes on to its value and keeps its units.
        emit InputWanted();
      } else if (!edSearch->text().isEmpty()) {
        emit FirstUnitWanted();
      }
      return true;
    default:
      return false;
  }
}

// The active tab shows the units found in its category; when it has none, the list below the field offers
// the categories and the other categories' units that were found. A whole conversion ("5 km na metry")
// is shown as if chosen: its tab, both units and the value.
void TSearchBar::Search(const QString& typed) {
  // Choosing the sentence's tab asks again; the sentence is already being shown.
  if (FShowingSentence) return;
  lbFound->clear();
  if (SearchKey(typed).isEmpty()) {
    emit UnitsFound(std::nullopt);
    return ShowMatches(false);
  }
  const TGroups& groups = FDocument.Groups();
  if (!FSearchIndex) FSearchIndex.emplace(groups);
  if (const std::optional<TSentence> sentence = ReadSentence(*FSearchIndex, typed)) {
    emit UnitsFound(std::nullopt);
    ShowMatches(false);
    const TUnitPair& pair = sentence->Reading.Choice.Pair;
    FShowingSentence = true;
    emit SentenceRead(pair.Category, pair.From, pair.To, sentence->Input);
    FShowingSentence = false;
    emit UnitsFound(std::nullopt);
    return;
  }
  const TSearchHits hits = FSearchIndex->Search(typed);
  const int category = FConversion.Category();
  const QList<int> here = hits.UnitsIn(category);
  emit UnitsFound(here);
  // The tab lists every unit found in it, and the chosen units besides.
  if (category >= 0 && !here.isEmpty()) return ShowMatches(false);
  for (const int found : hits.Categories) {
    auto* item = new QListWidgetItem(tr("%1 (kategorie)").arg(groups[found].Name), lbFound);
    item->setData(CategoryRole, found);
  }
  // "palec – Délka"
  for (const TUnitRef& found : hits.Units) {
    const TGroupRec& group = groups[found.Category];
    auto* item = new QListWidgetItem(tr("%1 – %2").arg(group.Units[found.Unit].Name, group.Name), lbFound);
    item->setData(CategoryRole, found.Category);
    item->setData(UnitRole, found.Unit);
  }
  if (lbFound->count() == 0) new QListWidgetItem(tr("Žádná jednotka tomu neodpovídá"), lbFound);
  ShowMatches(true);
}

// The panel takes its room from what stands below, which keeps the window's size: that gives up its room
// before the panel comes, since showing a control lays its window out at once.
void TSearchBar::ShowMatches(bool show) {
  if (show != lbFound->isHidden()) return;
  if (!show) lbFound->hide();
  emit MatchesRoomChanged(show ? lbFound->minimumHeight() + MatchesSpacing : 0);
  if (show) lbFound->show();
}

void TSearchBar::ChooseFound(const QListWidgetItem* item) {
  if (item == nullptr || !item->data(CategoryRole).isValid()) return;
  const int category = item->data(CategoryRole).toInt();
  const QVariant unit = item->data(UnitRole);
  edSearch->clear();
  emit FoundChosen(category, unit.isValid() ? unit.toInt() : -1);
}
