#include "window/Main.h"

#include <algorithm>

#include "conversion/Converter.h"
#include "conversion/ErrorLine.h"
#include "help/HelpWindow.h"
#include "info/KRUtils.h"
#include "ui/ErrorReport.h"
#include "ui/FontScaled.h"
#include "window/BusyCursor.h"
#include "window/CategoryPage.h"
#include "window/ExpressionPicker.h"
#include "window/InputEdit.h"
#include "window/UnitList.h"
#include "window/UnitListModel.h"
#include "window/WrappingTabControl.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalBlocker>

namespace {

// A list keeps its designed height as the least and takes the room of a larger window.
void LetGrow(QListView* list) {
  list->setMaximumHeight(QWIDGETSIZE_MAX);
  list->setSizePolicy(list->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

}  // namespace

TFMain::TFMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FMain"));
  setWindowTitle(tr("Konverze jednotek"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setProperty(HelpContextProperty, hcMainWindow);

  CreateActions();
  CreateMenus();
  CreateControls();
  CreateFindingAids();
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
  // version labels with their designed names or the picker with nothing chosen.
  cbEval->setCurrentIndex(0);
  lbProgram->setText(ReadVersionString(QStringLiteral("ProductName")) + u' ' +
                     ReadVersionString(QStringLiteral("FileVersion")) + u' ' +
                     ReadVersionString(QStringLiteral("VersionComment")) + u' ');
  lbCopyRight->setText(ReadVersionString(QStringLiteral("LegalCopyright")));
  FDocument.OpenUserCatalogue(Params);
  MoveOntoAScreen(QPoint(Params.Left, Params.Top));
  const bool savedTabFits = Params.TabIndex >= 0 && Params.TabIndex < MainPage->Count();
  MainPage->SetCurrentIndex(savedTabFits ? Params.TabIndex : 0);
}

void TFMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FShown) return;
  FShown = true;
  FitToScreenWhenShown();
  FormShow();
}

void TFMain::FormShow() {
  {
    // Decimals are chosen also with no category to show, ready for a file opened later.
    const QSignalBlocker precisionBlocker(cb_prec);
    // -1 is "no precision chosen"; any other index the list does not have gets the default.
    const bool precisionFits = Params.PrecIndex >= -1 && Params.PrecIndex < cb_prec->count();
    cb_prec->setCurrentIndex(precisionFits ? Params.PrecIndex : TParams().PrecIndex);
  }
  TCategoryPage* page = ActivePage();
  if (!page) return;
  {
    // Restoring the saved choices runs no handler; only the input text below converts.
    const QSignalBlocker inputBlocker(page->InputList());
    const QSignalBlocker outputBlocker(page->OutputList());
    // A saved unit the category no longer has gives way to the first, and so does a negative one: a list
    // with no unit would leave the output empty at every start.
    const int units = page->InputList()->UnitModel()->UnitCount();
    const auto savedUnit = [units](int unit) { return unit >= 0 && unit < units ? unit : 0; };
    page->InputList()->SetUnit(savedUnit(Params.BoxIn));
    page->OutputList()->SetUnit(savedUnit(Params.BoxOut));
  }
  edIn->setText(Params.ValueIn);
  // The search field stands first in the window, but a number typed at start belongs to the input.
  edIn->setFocus(Qt::OtherFocusReason);
  Convert();
}

void TFMain::BuildPages() {
  FSearchIndex.reset();
  const int active = MainPage->CurrentIndex();
  MainPage->Clear();
  const TGroups& groups = FDocument.Groups();
  for (qsizetype number = 0; number < groups.size(); ++number) {
    // Made when first shown; every change of the catalogue builds the tabs again, so the number holds.
    MainPage->AddTab(groups[number].Name, [this, number = static_cast<int>(number)] {
      const TGroupRec& category = FDocument.Groups()[number];
      auto* page = new TCategoryPage(number, category, FFavourites.StarredUnits(category),
                                     ListHeight(!lbFound->isHidden()));
      connect(page->InputList(), &TUnitList::UnitChanged, this, &TFMain::Convert);
      connect(page->OutputList(), &TUnitList::UnitChanged, this, &TFMain::Convert);
      connect(page->SwapButton(), &QPushButton::clicked, actSwap, &QAction::trigger);
      page->SwapButton()->setProperty(HelpAnchorProperty, QStringLiteral("prohozeni"));
      connect(page, &TCategoryPage::StarToggled, this, &TFMain::ToggleStar);
      for (QListView* list : {page->InputList(), page->OutputList()}) LetGrow(list);
      return page;
    });
  }
  actChange->setEnabled(!groups.isEmpty());
  actDelCat->setEnabled(!groups.isEmpty());
  {
    // The tab's own choices come back below, once.
    const QSignalBlocker tabsBlocker(MainPage);
    MainPage->SetCurrentIndex(active > 0 && active < MainPage->Count() ? active : 0);
  }
  // The units first: the search keeps the chosen units in sight, and must know them.
  ShowCategoryChoice();
  SearchChanged(edSearch->text());
  Convert();
}

void TFMain::UpdateCaption(const QString& path, bool modified) {
  FDocument.SetFileName(path, modified);
}

void TFMain::ShowCaption() {
  setWindowTitle(tr("Konverze jednotek - %1").arg(QFileInfo(FDocument.FileName()).fileName()) +
                 (FDocument.Modified() ? QStringLiteral(" *") : QString()));
}

void TFMain::Convert() {
  // Without a category (a new document, the last one deleted) nothing is converted, and nothing of the
  // last result may go on standing as if it were.
  const TCategoryPage* page = ActivePage();
  const TConversion conversion =
      RunConversion(FDocument.Groups(), MainPage->CurrentIndex(), page ? page->InputList()->Unit() : -1,
                    page ? page->OutputList()->Unit() : -1, edIn->text(), ResultFormat());
  lbIn->setText(conversion.InLabel);
  lbOut->setText(conversion.OutLabel);
  NameFieldsByUnits();
  ShowResult(conversion);
  RememberCategoryChoice(cb_prec->currentIndex());
  // Said beside the fields, not in a box: a box would take the keys the user is still typing.
  // A name the engine names in capitals is said as the user wrote it, in the input or a definition.
  QStringList sources{edIn->text()};
  if (conversion.Error && page != nullptr)
    for (const int unit : {page->InputList()->Unit(), page->OutputList()->Unit()})
      if (unit >= 0) sources << FDocument.Groups()[MainPage->CurrentIndex()].Units[unit].Value;
  lbError->setText(ErrorLineText(conversion.Error.value_or(QString()), sources));
  lbError->setToolTip(lbError->text());
  // After a change of units or decimals, a new number typed replaces the old one.
  if (sender() != edIn) edIn->selectAll();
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

TCategoryPage* TFMain::ActivePage() const {
  return qobject_cast<TCategoryPage*>(MainPage->CurrentPage());
}

int TFMain::Scaled(int designPixels) const {
  return FontScaled(*this, designPixels);
}
