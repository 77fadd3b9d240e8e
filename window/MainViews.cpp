// Reading the result: all units at once, grouped thousands and the decimal separator, and the last
// conversions that drop down from the input field.
#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "help/HelpWindow.h"
#include "ui/ScreenPlacement.h"
#include "window/AllUnitsWindow.h"
#include "window/ConversionPanel.h"
#include "window/CurrentConversion.h"
#include "window/Main.h"
#include "window/NamedAction.h"

namespace {

// A conversion the user looked at for this long is one for the history; each keystroke is not.
constexpr int HistoryDelayMs = 1500;

}  // namespace

void TFMain::CreateFindingAids() {
  const auto make = [this](const char* name, const QString& caption, const QKeySequence& shortcut,
                           const QString& hint) {
    QAction* action = NamedAction(this, name, caption, shortcut, hint, hcMainWindow);
    // Adding the action to the window itself ties its shortcut to the window, not only to the View
    // menu that also lists it.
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
  // toggled fires on setChecked as well as on a click. The saved setting restored in LoadAids
  // therefore reaches the conversion without a separate call.
  connect(actGroupThousands, &QAction::toggled, FConversion, &TCurrentConversion::SetGroupsThousands);

  // The group makes the three separator choices exclusive. Each action's data holds the character
  // to use, or an empty string for the system's choice.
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
  // The first entry is the system choice, so until LoadAids restores a saved one, the result uses
  // the locale's separator.
  FSeparators->actions().constFirst()->setChecked(true);
  FConversion->SetSeparator(DecimalSeparator());
  // triggered comes only from the user, not from setChecked. That is why LoadAids calls
  // SetSeparator itself after restoring the checked entry.
  connect(FSeparators, &QActionGroup::triggered, this,
          [this] { FConversion->SetSeparator(DecimalSeparator()); });

  connect(FPanel, &TConversionPanel::HistoryWanted, this, &TFMain::ShowHistoryMenu);
  // An entered input is recorded at once; other conversions wait for the timer below.
  connect(FPanel, &TConversionPanel::InputEntered, this, &TFMain::RecordHistory);
  // CreateAccessibility connects this same timer to the panel's announcement, so it must run after
  // CreateFindingAids has created it.
  FHistoryTimer = new QTimer(this);
  FHistoryTimer->setSingleShot(true);
  FHistoryTimer->setInterval(HistoryDelayMs);
  // RecordHistory stops the timer first. An input entered just before the pause ends is therefore
  // recorded once, not again at timeout.
  connect(FHistoryTimer, &QTimer::timeout, this, &TFMain::RecordHistory);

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
  // When menus exist, the last one is the help menu added in CreateMenus, and the view menu goes
  // before it. With no menus, nullptr appends it.
  menuBar()->insertMenu(menus.isEmpty() ? nullptr : menus.constLast(), view);
}

QChar TFMain::DecimalSeparator() const {
  const QString chosen =
      FSeparators->checkedAction() ? FSeparators->checkedAction()->data().toString() : QString();
  // Only the first character of the chosen entry's data is used.
  if (!chosen.isEmpty()) return chosen.front();
  const QString system = QLocale().decimalPoint();
  // An empty locale answer falls back to a point.
  return system.isEmpty() ? QChar(u'.') : system.front();
}

// Each conversion starts the pause anew; when it ends, the history takes a result and the window says the
// result or the error.
void TFMain::FollowConversion() {
  // A hidden all-units window is left alone here; actAllUnitsExecute refreshes it before showing
  // it.
  if (FAllUnits && FAllUnits->isVisible()) RefreshAllUnits();
  // start restarts the single-shot timer. Typing 1, 12 and 125 half a second apart records only
  // 125, 1.5 s after the last key.
  FHistoryTimer->start();
  // Every conversion also updates the category's remembered units and decimals, not only tab
  // changes.
  RememberCategoryChoice();
}

void TFMain::actAllUnitsExecute() {
  const bool first = FAllUnits == nullptr;
  if (first) FAllUnits = new TAllUnitsWindow(this);
  RefreshAllUnits();
  // Placed only when first created; later the window stays wherever it was left.
  if (first) PlaceAllUnits();
  FAllUnits->show();
  // raise brings an already open window to the front.
  FAllUnits->raise();
}

// Beside the main window, where the screen has room, and never over the input the values follow.
void TFMain::PlaceAllUnits() {
  const QRect screen = this->screen()->availableGeometry();
  const QRect main = frameGeometry();
  const int width = FAllUnits->frameGeometry().width();
  const int inputRight = FPanel->InputRight();
  int left = main.right() + 1;
  // The window prefers the right-hand side and moves to the left side only when that fits. For
  // example, with a screen spanning 0–1919, a main frame at 1200–1799 and a width of 500, the left
  // edge becomes 1800 first; since 2300 > 1920 and 1200 − 500 = 700 ≥ 0, it becomes 700.
  if (left + width > screen.right() + 1 && main.left() - width >= screen.left()) left = main.left() - width;
  // When neither side fits, the window is pushed against the screen's right edge, but never left
  // of inputRight + 1. For example, with a main frame at 200–1799, a width of 500 and inputRight
  // at 1300, the result is max(1420, 1301) = 1420.
  if (left + width > screen.right() + 1) left = std::max(screen.right() + 1 - width, inputRight + 1);
  // Wholly on the screen, its buttons at the foot too.
  const QMargins frame = FrameMarginsOf(*FAllUnits);
  const QRect placed = PlacedWithin(
      QRect(QPoint(left, std::max(main.top(), screen.top())), FAllUnits->size().grownBy(frame)), screen);
  FAllUnits->resize(placed.size().shrunkBy(frame));
  FAllUnits->move(placed.topLeft());
}

void TFMain::RefreshAllUnits() {
  const TGroupRec* group = FConversion->Group();
  // With no category, the window is emptied rather than left showing the previous rows.
  if (group == nullptr) return FAllUnits->ShowRows(QString(), {});
  const int in = FConversion->In();
  const QString& input = FConversion->Input();
  // The heading is the input and its unit, such as "12" and a unit name joined by a space. With no
  // input unit, the category's name is shown instead.
  FAllUnits->ShowRows(in >= 0 ? QStringLiteral("%1 %2").arg(input, group->Units[in].Name) : group->Name,
                      {*group, in, input, FConversion->Format(), FConversion->GroupsThousands()});
}

void TFMain::RecordHistory() {
  FHistoryTimer->stop();
  const TGroupRec* category = FConversion->Group();
  const QString& output = FConversion->Result().Output;
  if (category == nullptr || output.isEmpty()) return;
  const int in = FConversion->In();
  const int out = FConversion->Out();
  // A unit into itself tells nothing worth coming back to.
  if (in < 0 || out < 0 || in == out) return;
  // The entry keeps names, not indexes, so RestoreFromHistory finds the category and units by name
  // later.
  FHistory.Add(
      {FConversion->Input(), category->Name, category->Units[in].Name, category->Units[out].Name, output});
}

void TFMain::ShowHistoryMenu(const QPoint& where) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("HistoryMenu"));
  // An empty history still opens a menu, holding one disabled line.
  if (FHistory.Entries().isEmpty()) menu.addAction(tr("Zatím žádné převody"))->setEnabled(false);
  for (const THistoryEntry& entry : FHistory.Entries())
    connect(menu.addAction(entry.Caption()), &QAction::triggered, this,
            [this, entry] { RestoreFromHistory(entry); });
  menu.exec(where);
}

void TFMain::RestoreFromHistory(const THistoryEntry& entry) {
  const TGroups& groups = FDocument.Groups();
  for (int category = 0; category < groups.size(); ++category) {
    // The first category whose NameKey equals the entry's is used. When none matches, nothing
    // changes.
    if (NameKey(groups[category].Name) != NameKey(entry.Category)) continue;
    return ShowConversion(category, TCategoryMemory::UnitIndex(groups[category], entry.In),
                          TCategoryMemory::UnitIndex(groups[category], entry.Out), entry.Input);
  }
}

void TFMain::ShowConversion(int category, int in, int out, const QString& input) {
  FPanel->ShowCategory(category);
  FPanel->ShowUnits(in, out);
  FPanel->ShowInput(input);
  FConversion->Choose(category, in, out);
}

void TFMain::LoadAids() {
  // Each aid is replaced wholly by what the saved text yields, not merged with what it held.
  FCategoryMemory = TCategoryMemory::FromText(Params.CategoryChoices);
  FFavourites = TFavourites::FromText(Params.Favourites);
  FHistory = THistory::FromText(Params.History);
  // Stored as a number, matching the 1 or 0 written by CollectAids.
  actGroupThousands->setChecked(Params.GroupThousands != 0);
  for (QAction* separator : FSeparators->actions())
    if (separator->data().toString() == Params.DecimalSeparator) separator->setChecked(true);
  FConversion->SetSeparator(DecimalSeparator());
  // The pages built so far were made before the stars were known; the others take them when they are made.
  if (!Params.Favourites.isEmpty()) FPanel->ShowStars();
}

void TFMain::CollectAids() {
  Params.CategoryChoices = FCategoryMemory.ToText();
  Params.Favourites = FFavourites.ToText();
  Params.History = FHistory.ToText();
  Params.GroupThousands = actGroupThousands->isChecked() ? 1 : 0;
  // The checked entry's data is stored: "," or ".", or an empty string for the system's choice,
  // which LoadAids matches back to an action.
  Params.DecimalSeparator = FSeparators->checkedAction()->data().toString();
}
