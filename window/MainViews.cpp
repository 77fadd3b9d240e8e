// Reading the result: the factor line, all units at once, grouped thousands and the decimal separator,
// and the drop-down of the last conversions on the input field.
#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include "conversion/Converter.h"
#include "conversion/FactorLine.h"
#include "help/HelpWindow.h"
#include "numbers/NumberFormat.h"
#include "ui/ScreenPlacement.h"
#include "window/AllUnitsWindow.h"
#include "window/CategoryPage.h"
#include "window/DecimalsBox.h"
#include "window/GlyphIcon.h"
#include "window/InputEdit.h"
#include "window/Main.h"
#include "window/NamedAction.h"
#include "window/UnitList.h"
#include "window/WrappingTabControl.h"

namespace {

// A conversion the user looked at for this long is one for the history; each keystroke is not.
constexpr int HistoryDelayMs = 1500;

}  // namespace

void TFMain::CreateFindingAids() {
  const auto make = [this](const char* name, const QString& caption, const QKeySequence& shortcut,
                           const QString& hint) {
    QAction* action = NamedAction(this, name, caption, shortcut, hint, hcMainWindow);
    addAction(action);
    return action;
  };
  actSwap = make("actSwap", tr("P&rohodit jednotky"), QKeySequence(Qt::CTRL | Qt::Key_R),
                 tr("Prohodit vstupní a výstupní jednotku"));
  connect(actSwap, &QAction::triggered, this, &TFMain::actSwapExecute);
  actSearch = make("actSearch", tr("&Hledat jednotku"), QKeySequence(Qt::CTRL | Qt::Key_F),
                   tr("Najít jednotku podle části jména nebo značky"));
  connect(actSearch, &QAction::triggered, this, &TFMain::actSearchExecute);
  actAllUnits = make("actAllUnits", tr("&Všechny jednotky"), QKeySequence(Qt::CTRL | Qt::Key_T),
                     tr("Vstupní hodnota převedená na všechny jednotky kategorie"));
  connect(actAllUnits, &QAction::triggered, this, &TFMain::actAllUnitsExecute);
  actGroupThousands =
      make("actGroupThousands", tr("Oddělovat &tisíce"), {},
           tr("Výsledek s mezerami mezi skupinami tisíců; Kopírovat vždy vezme číslo bez nich"));
  actGroupThousands->setCheckable(true);
  connect(actGroupThousands, &QAction::toggled, this, &TFMain::Convert);

  FSeparators = new QActionGroup(this);
  for (const auto& [name, caption, value] :
       {std::tuple{"actSeparatorSystem", tr("Podle &systému"), QString()},
        std::tuple{"actSeparatorComma", tr("Čár&ka"), QStringLiteral(",")},
        std::tuple{"actSeparatorPoint", tr("&Tečka"), QStringLiteral(".")}}) {
    QAction* action = make(name, caption, {}, tr("Desetinný oddělovač výsledku"));
    action->setCheckable(true);
    action->setData(value);
    FSeparators->addAction(action);
  }
  FSeparators->actions().constFirst()->setChecked(true);
  connect(FSeparators, &QActionGroup::triggered, this, &TFMain::Convert);

  actHistory =
      new QAction(GlyphIcon(QStringLiteral("▾"), fontMetrics().height(), 0.75), tr("Poslední převody"), edIn);
  actHistory->setObjectName(QStringLiteral("actHistory"));
  actHistory->setToolTip(tr("Poslední převody (Alt+šipka dolů)"));
  actHistory->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
  actHistory->setShortcutContext(Qt::WidgetShortcut);
  edIn->addAction(actHistory, QLineEdit::TrailingPosition);
  connect(actHistory, &QAction::triggered, this, &TFMain::ShowHistoryMenu);
  connect(edIn, &QLineEdit::returnPressed, this, &TFMain::RecordHistory);
  FHistoryTimer = new QTimer(this);
  FHistoryTimer->setSingleShot(true);
  FHistoryTimer->setInterval(HistoryDelayMs);
  connect(FHistoryTimer, &QTimer::timeout, this, &TFMain::RecordHistory);

  connect(MainPage, &TWrappingTabControl::CurrentChanged, this, &TFMain::TabChanged);
  CreateViewMenu();
}

void TFMain::CreateViewMenu() {
  auto* view = new QMenu(tr("Zo&brazení"), this);
  view->setObjectName(QStringLiteral("View1"));
  view->setProperty(HelpContextProperty, hcMainWindow);
  view->addActions({actSearch, actSwap, actAllUnits});
  view->addSeparator();
  view->addAction(actGroupThousands);
  QMenu* separator = view->addMenu(tr("&Desetinný oddělovač"));
  separator->setObjectName(QStringLiteral("Separator1"));
  separator->menuAction()->setObjectName(QStringLiteral("actSeparator"));
  separator->addActions(FSeparators->actions());
  // Before the help menu, which stays last.
  const QList<QAction*> menus = menuBar()->actions();
  menuBar()->insertMenu(menus.isEmpty() ? nullptr : menus.constLast(), view);
}

QChar TFMain::DecimalSeparator() const {
  const QString chosen =
      FSeparators->checkedAction() ? FSeparators->checkedAction()->data().toString() : QString();
  if (!chosen.isEmpty()) return chosen.front();
  const QString system = QLocale().decimalPoint();
  return system.isEmpty() ? QChar(u'.') : system.front();
}

TResultFormat TFMain::ResultFormat() const {
  return {ChosenDecimals(*cb_prec), DecimalSeparator()};
}

void TFMain::ShowResult(const TConversion& conversion) {
  FPlainOutput = conversion.Output;
  edOut->setText(actGroupThousands->isChecked() ? GroupedThousands(conversion.Output, DecimalSeparator())
                                                : conversion.Output);
  const TCategoryPage* page = ActivePage();
  const int in = page ? page->InputList()->Unit() : -1;
  const int out = page ? page->OutputList()->Unit() : -1;
  ShowFactorLine(in >= 0 && out >= 0 ? &FDocument.Groups()[MainPage->CurrentIndex()] : nullptr, in, out);
  if (FAllUnits && FAllUnits->isVisible()) RefreshAllUnits();
  // Each conversion starts the pause anew; when it ends, the history takes a result and the window says
  // the result or the error.
  FHistoryTimer->start();
}

// The line depends on the pair of units and the separator alone, not on the input: it is worked out
// again only when those change, not at every keystroke.
void TFMain::ShowFactorLine(const TGroupRec* category, int in, int out) {
  const QChar separator = DecimalSeparator();
  QStringList pair{separator};
  if (category)
    pair << category->Units[in].Name << category->Units[in].Value << category->Units[out].Name
         << category->Units[out].Value << category->Notes;
  if (pair == FFactorPair) return;
  FFactorPair = pair;
  lbFactor->setText(category ? FactorLine(*category, in, out, separator, QDate::currentDate()) : QString());
  lbFactor->setToolTip(lbFactor->text());
}

void TFMain::actAllUnitsExecute() {
  const bool first = FAllUnits == nullptr;
  if (first) FAllUnits = new TAllUnitsWindow(this);
  RefreshAllUnits();
  if (first) PlaceAllUnits();
  FAllUnits->show();
  FAllUnits->raise();
}

// Beside the main window, where the screen has room, and never over the input the values follow.
void TFMain::PlaceAllUnits() {
  const QRect screen = this->screen()->availableGeometry();
  const QRect main = frameGeometry();
  const int width = FAllUnits->frameGeometry().width();
  const int inputRight = edIn->mapToGlobal(QPoint(edIn->width(), 0)).x();
  int left = main.right() + 1;
  if (left + width > screen.right() + 1 && main.left() - width >= screen.left()) left = main.left() - width;
  if (left + width > screen.right() + 1) left = std::max(screen.right() + 1 - width, inputRight + 1);
  // Wholly on the screen, its buttons at the foot too.
  const QMargins frame = FrameMarginsOf(*FAllUnits);
  const QRect placed = PlacedWithin(
      QRect(QPoint(left, std::max(main.top(), screen.top())), FAllUnits->size().grownBy(frame)), screen);
  FAllUnits->resize(placed.size().shrunkBy(frame));
  FAllUnits->move(placed.topLeft());
}

void TFMain::RefreshAllUnits() {
  const TCategoryPage* page = ActivePage();
  if (page == nullptr) return FAllUnits->ShowRows(QString(), {});
  const TGroupRec& group = FDocument.Groups()[MainPage->CurrentIndex()];
  const int in = page->InputList()->Unit();
  FAllUnits->ShowRows(in >= 0 ? QStringLiteral("%1 %2").arg(edIn->text(), group.Units[in].Name) : group.Name,
                      {group, in, edIn->text(), ResultFormat(), actGroupThousands->isChecked()});
}

void TFMain::RecordHistory() {
  FHistoryTimer->stop();
  const TCategoryPage* page = ActivePage();
  if (page == nullptr || FPlainOutput.isEmpty()) return;
  const TGroupRec& category = FDocument.Groups()[MainPage->CurrentIndex()];
  const int in = page->InputList()->Unit();
  const int out = page->OutputList()->Unit();
  // A unit into itself tells nothing worth coming back to.
  if (in < 0 || out < 0 || in == out) return;
  FHistory.Add(
      {edIn->text(), category.Name, category.Units[in].Name, category.Units[out].Name, FPlainOutput});
}

void TFMain::ShowHistoryMenu() {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("HistoryMenu"));
  if (FHistory.Entries().isEmpty()) menu.addAction(tr("Zatím žádné převody"))->setEnabled(false);
  for (const THistoryEntry& entry : FHistory.Entries())
    connect(menu.addAction(entry.Caption()), &QAction::triggered, this,
            [this, entry] { RestoreFromHistory(entry); });
  menu.exec(edIn->mapToGlobal(QPoint(0, edIn->height())));
}

void TFMain::RestoreFromHistory(const THistoryEntry& entry) {
  const TGroups& groups = FDocument.Groups();
  for (int category = 0; category < groups.size(); ++category) {
    if (NameKey(groups[category].Name) != NameKey(entry.Category)) continue;
    return ShowConversion(category, TCategoryMemory::UnitIndex(groups[category], entry.In),
                          TCategoryMemory::UnitIndex(groups[category], entry.Out), entry.Input);
  }
}

void TFMain::ShowConversion(int category, int in, int out, const QString& input) {
  MainPage->SetCurrentIndex(category);
  TCategoryPage* page = ActivePage();
  {
    const QSignalBlocker inputBlocker(page->InputList());
    const QSignalBlocker outputBlocker(page->OutputList());
    page->InputList()->SetUnit(in);
    page->OutputList()->SetUnit(out);
  }
  edIn->setText(input);
  Convert();
}

void TFMain::LoadAids() {
  FCategoryMemory = TCategoryMemory::FromText(Params.CategoryChoices);
  FFavourites = TFavourites::FromText(Params.Favourites);
  FHistory = THistory::FromText(Params.History);
  actGroupThousands->setChecked(Params.GroupThousands != 0);
  for (QAction* separator : FSeparators->actions())
    if (separator->data().toString() == Params.DecimalSeparator) separator->setChecked(true);
  // The pages built so far were made before the stars were known; the others take them when they are made.
  if (!Params.Favourites.isEmpty()) ShowStars();
}

void TFMain::CollectAids() {
  Params.CategoryChoices = FCategoryMemory.ToText();
  Params.Favourites = FFavourites.ToText();
  Params.History = FHistory.ToText();
  Params.GroupThousands = actGroupThousands->isChecked() ? 1 : 0;
  Params.DecimalSeparator = FSeparators->checkedAction()->data().toString();
}
