// The window's vocabulary: actions, menus and controls, with their captions, shortcuts, hints and help.
#include "window/Main.h"

#include "ui/ErrorReport.h"
#include "window/ConversionPanel.h"
#include "window/FittingScrollArea.h"
#include "window/InputEdit.h"
#include "window/LanguageMenu.h"
#include "window/Named.h"
#include "window/NamedAction.h"
#include "window/RatesCommand.h"
#include "window/ResultEdit.h"
#include "window/SearchBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QVBoxLayout>

// Each action here runs its own TFMain slot, so a new command needs a handler of the form void
// (TFMain::*)() and one call to make.
void TFMain::CreateActions() {
  const auto make = [this](const char* name, const QString& caption, const QKeySequence& shortcut,
                           void (TFMain::*handler)()) {
    QAction* action = NamedAction(this, name, caption, shortcut);
    // The report is shown before the error could unwind through Qt's own action and menu code.
    connect(action, &QAction::triggered, this,
            [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    return action;
  };
  actOpen = make("actOpen", tr("&Otevřít"), QKeySequence(Qt::CTRL | Qt::Key_O), &TFMain::actOpenExecute);
  actChange = make("actChange", tr("&Upravit kategorii"), {}, &TFMain::actChangeExecute);
  actNewCat = make("actNewCat", tr("&Přidat kategorii"), {}, &TFMain::actNewCatExecute);
  actDelCat = make("actDelCat", tr("&Zrušit kategorii"), {}, &TFMain::actDelCatExecute);
  // Alt+F4 on every platform, not only where it is the system's quit key.
  actExit = make("actExit", tr("&Konec"), QKeySequence(Qt::ALT | Qt::Key_F4), &TFMain::actExitExecute);
  actSave = make("actSave", tr("&Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S), &TFMain::actSaveExecute);
  actSaveAs = make("actSaveAs", tr("U&ložit jako"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                   &TFMain::actSaveAsExecute);
  actNew = make("actNew", tr("&Nový"), QKeySequence(Qt::CTRL | Qt::Key_N), &TFMain::actNewExecute);
  actAbout = make("actAbout", tr("&O aplikaci"), {}, &TFMain::actAboutExecute);
  actExit->setProperty(HelpContextProperty, hcMainWindow);

  // The standard edit commands work on whichever edit field has the focus.
  const auto edit = [this](const char* name, const QString& caption, const QKeySequence& shortcut,
                           const QString& hint, void (*command)(QLineEdit&)) {
    QAction* action = NamedAction(this, name, caption, shortcut, hint, hcMainWindow);
    connect(action, &QAction::triggered, this, [this, command] {
      if (QLineEdit* target = FocusedEdit()) command(*target);
    });
    return action;
  };
  EditCut = edit("EditCut", tr("V&ystřihnout"), QKeySequence(Qt::CTRL | Qt::Key_X),
                 tr("Vystřihnout|Vystřihnout vybraný text"), [](QLineEdit& target) { target.cut(); });
  EditCopy = edit("EditCopy", tr("&Kopírovat"), QKeySequence(Qt::CTRL | Qt::Key_C),
                  tr("Kopírovat|Kopírovat vybraný text"), [](QLineEdit& target) {
                    // The result field is a TResultEdit with a Copy of its own, used in place of
                    // the plain text copy. Every other field takes the QLineEdit copy.
                    if (const auto* result = qobject_cast<TResultEdit*>(&target))
                      result->Copy();
                    else
                      target.copy();
                  });
  EditPaste = edit("EditPaste", tr("&Vložit"), QKeySequence(Qt::CTRL | Qt::Key_V),
                   tr("Vložit|Vložit obsah střižny"), [](QLineEdit& target) {
                     // The input refuses what it could not take whole.
                     if (auto* input = qobject_cast<TInputEdit*>(&target))
                       input->Paste();
                     else
                       target.paste();
                   });
  EditSelectAll =
      edit("EditSelectAll", tr("Vybr&at vše"), QKeySequence(Qt::CTRL | Qt::Key_A),
           tr("Vybrat vše|Vybrat vše v aktuálním poli"), [](QLineEdit& target) { target.selectAll(); });

  // Both help actions carry F1; only the one in the help menu is reachable, so the key is never ambiguous.
  HelpContents = NamedAction(this, "HelpContents", tr("&Nápověda"), QKeySequence(Qt::Key_F1),
                             tr("Help Contents"), hcContents);
  // Contents always opens the hcContents topic, whatever has the focus.
  connect(HelpContents, &QAction::triggered, this, [this] { ShowHelp(HelpTopic(hcContents)); });
  HelpTopicSearch =
      NamedAction(this, "HelpTopicSearch", tr("&Nápověda"), QKeySequence(Qt::Key_F1), tr("Topic Search"));
  // Topic search asks FocusedHelpTopic when it fires, so the page follows the focused control and
  // falls back to the window's help context.
  connect(HelpTopicSearch, &QAction::triggered, this, [this] { ShowHelp(FocusedHelpTopic()); });

  // A focus change both remembers the last edit field of this window and refreshes which edit
  // commands are enabled.
  connect(qApp, &QApplication::focusChanged, this, &TFMain::FocusChanged);
  // Paste depends on the clipboard holding text, so a clipboard change re-evaluates the edit
  // actions even when the focus stays put.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TFMain::UpdateEditActions);
}

void TFMain::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  QMenu* file = Named(bar->addMenu(tr("&Soubor")), "File1", hcFileAndData);
  file->addActions({actNew, actOpen});
  file->addSeparator();
  file->addActions({actSave, actSaveAs});
  file->addSeparator();
  file->addAction(actExit);
  QMenu* edit = Named(bar->addMenu(tr("&Úpravy")), "Edit1", hcMainWindow);
  edit->addActions({EditCopy, EditCut, EditPaste});
  edit->addSeparator();
  edit->addAction(EditSelectAll);
  // Selecting text emits nothing the window listens to, so enablement is brought up to date each
  // time the menu opens.
  connect(edit, &QMenu::aboutToShow, this, &TFMain::UpdateEditActions);
  QMenu* changes = Named(bar->addMenu(tr("&Změny")), "Changes1", hcFileAndData);
  changes->addActions({actChange, actNewCat, actDelCat});
  changes->addSeparator();
  // FRates is created here, not in CreateActions. EditCategory and actNewCatExecute call Hold and
  // Release on it, so CreateMenus must run before either can be triggered.
  FRates = new TRatesCommand(this, FDocument);
  changes->addAction(FRates->Action());
  // The rates command's busy indicator sits in the menu bar's corner, beside the menus rather than
  // among the controls.
  bar->setCornerWidget(FRates->BusyLine());
  QMenu* help = Named(bar->addMenu(tr("&Nápověda")), "Help1", hcContents);
  help->addAction(HelpTopicSearch);
  help->addMenu(new TLanguageMenu(help));
  help->addSeparator();
  help->addAction(actAbout);
}

// The search bar stands above the panel, first in the focus chain.
void TFMain::CreateControls() {
  // FConversion is dereferenced for both the search bar and the panel, so it must already exist
  // when CreateControls runs.
  FControlsArea = Named(new TFittingScrollArea, "ControlsArea");
  FSearch = new TSearchBar(FDocument, *FConversion, this);
  FPanel = new TConversionPanel(FDocument, *FConversion, FFavourites, this);
  QVBoxLayout* layout = FControlsArea->ContentLayout();
  layout->setContentsMargins(2, 2, 2, 2);
  // Only the spacing follows the font through Scaled; the 2-pixel margins stay fixed.
  layout->setSpacing(Scaled(4));
  layout->addWidget(FSearch);
  layout->addWidget(FPanel);
  setCentralWidget(FControlsArea);
  // At this point nothing is focused and FLastEdit is empty, so FocusedEdit returns null and Cut,
  // Copy, Paste and Select All all start disabled.
  UpdateEditActions();
}
