#include "window/Main.h"

#include <algorithm>

#include "help/HelpWindow.h"
#include "info/KRUtils.h"
#include "ui/ErrorReport.h"
#include "ui/FontScaled.h"
#include "window/BusyCursor.h"
#include "window/ConversionPanel.h"
#include "window/CurrentConversion.h"
#include "window/Precision.h"
#include "window/SearchBar.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>

TFMain::TFMain(QWidget* parent) : QMainWindow(parent), FConversion(new TCurrentConversion(FDocument, this)) {
  setObjectName(QStringLiteral("FMain"));
  setWindowTitle(tr("Konverze jednotek"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setProperty(HelpContextProperty, hcMainWindow);

  CreateActions();
  CreateMenus();
  CreateControls();
  CreateFindingAids();
  ConnectParts();
  CreateAccessibility();
  connect(&FDocument, &TCatalogueDocument::CatalogueChanged, this, &TFMain::BuildPages);
  connect(&FDocument, &TCatalogueDocument::StateChanged, this, &TFMain::ShowCaption);
  move(192, 107);  // the designed place, kept when the creation fails early

  // Creation errors go to the general report like those of any handler; the window is created all the same.
  RunReportingErrors([this] { FormCreate(); });
  // The designed size is where the window opens and the least it takes; a larger one gives the lists room.
  // The size the user left it at comes back, never below the least nor beyond the screen.
  FitToScreen();
  resize(QSize(Params.Width, Params.Height).expandedTo(minimumSizeHint()));
  KeepOnScreen();
}

// The search bar and the panel speak through their signals; what follows the conversion learns of each
// result.
void TFMain::ConnectParts() {
  connect(FPanel, &TConversionPanel::CategoryChosen, this, &TFMain::TabChanged);
  connect(FPanel, &TConversionPanel::SwapClicked, actSwap, &QAction::trigger);
  connect(FPanel, &TConversionPanel::ExitClicked, actExit, &QAction::trigger);
  connect(FPanel, &TConversionPanel::SelectionChanged, this, &TFMain::UpdateEditActions);
  connect(FPanel, &TConversionPanel::StarToggled, this, &TFMain::ToggleStar);
  connect(FSearch, &TSearchBar::UnitsFound, FPanel, &TConversionPanel::ShowFound);
  connect(FSearch, &TSearchBar::MatchesRoomChanged, FPanel, &TConversionPanel::GiveRoom);
  connect(FSearch, &TSearchBar::SentenceRead, this, &TFMain::ShowConversion);
  connect(FSearch, &TSearchBar::FoundChosen, FPanel, &TConversionPanel::GoTo);
  connect(FSearch, &TSearchBar::InputWanted, FPanel, &TConversionPanel::FocusInput);
  connect(FSearch, &TSearchBar::UnitsWanted, FPanel, &TConversionPanel::FocusUnits);
  connect(FSearch, &TSearchBar::FirstUnitWanted, FPanel, &TConversionPanel::TakeFirstFound);
  connect(FConversion, &TCurrentConversion::Changed, this, &TFMain::FollowConversion);
}

TFMain::~TFMain() {
  // Destroying the controls moves the focus, and the application would report it to a window that is no
  // longer whole.
  disconnect(qApp, &QApplication::focusChanged, this, &TFMain::FocusChanged);
}

void TFMain::FormCreate() {
  const TBusyCursor busy(this);
  // The aids come from the saved state also when the data file cannot be read, so closing keeps them.
  const auto aids = qScopeGuard([this] { LoadAids(); });
  // What does not depend on the data file comes first: a file that cannot be read must not leave the
  // version labels with their designed names.
  FPanel->ShowVersion(ReadVersionString(QStringLiteral("ProductName")) + u' ' +
                          ReadVersionString(QStringLiteral("FileVersion")) + u' ' +
                          ReadVersionString(QStringLiteral("VersionComment")) + u' ',
                      ReadVersionString(QStringLiteral("LegalCopyright")));
  FDocument.OpenUserCatalogue(Params);
  MoveOntoAScreen(QPoint(Params.Left, Params.Top));
  const bool savedTabFits = Params.TabIndex >= 0 && Params.TabIndex < FDocument.Groups().size();
  FPanel->ShowCategory(savedTabFits ? Params.TabIndex : 0);
}

void TFMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FShown) return;
  FShown = true;
  FitToScreenWhenShown();
  FormShow();
}

void TFMain::FormShow() {
  // Decimals are chosen also with no category to show, ready for a file opened later; -1 is "no precision
  // chosen", and any other item the box does not have gets the default.
  const int precision = IsPrecisionItem(Params.PrecIndex) ? Params.PrecIndex : TParams().PrecIndex;
  FPanel->ShowPrecision(precision);
  const TGroupRec* category = FConversion->Group();
  if (category == nullptr) return FConversion->SetPrecision(precision);
  // A saved unit the category no longer has gives way to the first, and so does a negative one: a list
  // with no unit would leave the output empty at every start.
  const auto savedUnit = [units = category->Units.size()](int unit) {
    return unit >= 0 && unit < units ? unit : 0;
  };
  const int in = savedUnit(Params.BoxIn);
  const int out = savedUnit(Params.BoxOut);
  // Restoring the saved choices runs no conversion; only the input text below converts.
  FPanel->ShowUnits(in, out);
  FPanel->ShowInput(Params.ValueIn);
  // The search field stands first in the window, but a number typed at start belongs to the input.
  FPanel->FocusInput();
  FConversion->Choose(FConversion->Category(), in, out, precision);
}

void TFMain::BuildPages() {
  FSearch->ForgetCatalogue();
  FPanel->BuildPages();
  actChange->setEnabled(!FDocument.Groups().isEmpty());
  actDelCat->setEnabled(!FDocument.Groups().isEmpty());
  // The units first: the search keeps the chosen units in sight, and must know them.
  ShowCategoryChoice(FPanel->ShownCategory());
  FSearch->Refresh();
}

void TFMain::UpdateCaption(const QString& path, bool modified) {
  FDocument.SetFileName(path, modified);
}

void TFMain::ShowCaption() {
  setWindowTitle(tr("Konverze jednotek - %1").arg(QFileInfo(FDocument.FileName()).fileName()) +
                 (FDocument.Modified() ? QStringLiteral(" *") : QString()));
}

// A saved place off every screen (a screen since removed, a value edited by hand) would keep the window out
// of reach for good: then the default place on the primary screen serves.
void TFMain::MoveOntoAScreen(const QPoint& place) {
  const QRect titleBar(place, QSize(width(), Scaled(24)));
  const auto reachable = [&titleBar](const QScreen* screen) {
    return screen->availableGeometry().intersected(titleBar).width() >= titleBar.height();
  };
  const QList<QScreen*> screens = QGuiApplication::screens();
  const TParams defaults;
  move(std::any_of(screens.cbegin(), screens.cend(), reachable)
           ? place
           : QGuiApplication::primaryScreen()->availableGeometry().topLeft() +
                 QPoint(defaults.Left, defaults.Top));
}

int TFMain::Scaled(int designPixels) const {
  return FontScaled(*this, designPixels);
}
