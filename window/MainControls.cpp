// The window's vocabulary: actions, menus and controls, with their captions, shortcuts, hints and help.
#include "window/Main.h"

#include "help/HelpWindow.h"
#include "ui/ErrorReport.h"
#include "window/DecimalsBox.h"
#include "window/ExpressionPicker.h"
#include "window/FittingScrollArea.h"
#include "window/InputEdit.h"
#include "window/LanguageMenu.h"
#include "window/NamedAction.h"
#include "window/RatesCommand.h"
#include "window/ResultEdit.h"
#include "window/WrappingLine.h"
#include "window/WrappingTabControl.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The help context gives a control's page of the help, the anchor its part of that page.
template <typename T>
T* Named(T* object, const char* name, int helpContext = 0, const char* helpAnchor = nullptr) {
  object->setObjectName(QLatin1String(name));
  if (helpContext != 0) object->setProperty(HelpContextProperty, helpContext);
  if (helpAnchor != nullptr) object->setProperty(HelpAnchorProperty, QLatin1String(helpAnchor));
  return object;
}

void SetHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

QPushButton* Button(const char* name, const char* helpAnchor, const QString& caption, const QString& hint) {
  auto* button = Named(new QPushButton(caption), name, hcMainWindow, helpAnchor);
  SetHint(button, hint);
  button->setAutoDefault(false);
  return button;
}

QLabel* Label(const char* name, const QString& text = {}) {
  return Named(new QLabel(text), name, hcMainWindow);
}

// A line of text that wraps within the two lines it always keeps.
QLabel* WrappingLine(const char* name, const char* helpAnchor) {
  auto* line = Named(new TWrappingLine, name, hcMainWindow, helpAnchor);
  line->setFixedHeight(2 * line->fontMetrics().lineSpacing());
  return line;
}

}  // namespace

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
  connect(HelpContents, &QAction::triggered, this, [this] { ShowHelp(HelpTopic(hcContents)); });
  HelpTopicSearch =
      NamedAction(this, "HelpTopicSearch", tr("&Nápověda"), QKeySequence(Qt::Key_F1), tr("Topic Search"));
  connect(HelpTopicSearch, &QAction::triggered, this, [this] { ShowHelp(FocusedHelpTopic()); });

  connect(qApp, &QApplication::focusChanged, this, &TFMain::FocusChanged);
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
  connect(edit, &QMenu::aboutToShow, this, &TFMain::UpdateEditActions);
  QMenu* changes = Named(bar->addMenu(tr("&Změny")), "Changes1", hcFileAndData);
  changes->addActions({actChange, actNewCat, actDelCat});
  changes->addSeparator();
  FRates = new TRatesCommand(this, FDocument);
  changes->addAction(FRates->Action());
  bar->setCornerWidget(FRates->BusyLine());
  QMenu* help = Named(bar->addMenu(tr("&Nápověda")), "Help1", hcContents);
  help->addAction(HelpTopicSearch);
  help->addMenu(new TLanguageMenu(help));
  help->addSeparator();
  help->addAction(actAbout);
}

void TFMain::CreateControls() {
  FControlsArea = Named(new TFittingScrollArea, "ControlsArea");
  MainPage = Named(new TWrappingTabControl, "MainPage", hcMainWindow, "zalozky");
  QWidget* panel = CreateDataPanel();
  MainPage->SetRowWidth(panel->sizeHint().width());
  MainPage->SetEmptyText(
      tr("Katalog je prázdný. Přidejte kategorii (Změny ▸ Přidat kategorii), nebo otevřete "
         "datový soubor (Soubor ▸ Otevřít, Ctrl+O)."));

  QVBoxLayout* layout = FControlsArea->ContentLayout();
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(Scaled(4));
  layout->addWidget(CreateSearchBar());
  layout->addWidget(MainPage);
  layout->addWidget(panel);
  setCentralWidget(FControlsArea);
  UpdateEditActions();
}

QWidget* TFMain::CreateDataPanel() {
  pnData = Named(new QFrame, "pnData", hcMainWindow, "ovladaci-prvky");
  pnData->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);

  // Fixed-size labels: a long unit name must not widen the window.
  lbIn = Label("lbIn");
  lbOut = Label("lbOut");
  for (QLabel* label : {lbIn, lbOut}) label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  edIn = Named(new TInputEdit, "edIn", hcMainWindow, "vstup");
  SetHint(edIn, tr("Vstupní pole"));
  edIn->setMinimumWidth(Scaled(234));
  connect(edIn, &QLineEdit::textChanged, this, &TFMain::Convert);
  connect(edIn, &QLineEdit::selectionChanged, this, &TFMain::UpdateEditActions);
  connect(edIn, &TInputEdit::Refused, this, [this](const QString& reason) {
    lbError->setText(reason);
    lbError->setToolTip(reason);
  });

  edOut = Named(new TResultEdit, "edOut", hcMainWindow, "vystup");
  SetHint(edOut, tr("Výstupní pole"));
  edOut->setReadOnly(true);
  edOut->setMinimumWidth(Scaled(234));
  QPalette face = edOut->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  edOut->setPalette(face);
  QFont bold = edOut->font();
  bold.setBold(true);
  edOut->setFont(bold);
  connect(edOut, &QLineEdit::selectionChanged, this, &TFMain::UpdateEditActions);

  // Why the output is empty, and how the two units relate. Each line wraps rather than ending out of sight,
  // within the two lines it keeps also when shorter or empty, so that the window does not jump as the
  // texts change.
  lbError = WrappingLine("lbError", "radek-pod-poli");
  QPalette dark = lbError->palette();
  dark.setColor(QPalette::WindowText, QColor(0x9c, 0, 0));
  lbError->setPalette(dark);

  // How the two units relate, for the pair chosen: the factor, exact or rounded, or the formula.
  lbFactor = WrappingLine("lbFactor", "prevodni-vztah");
  lbFactor->setTextInteractionFlags(Qt::TextSelectableByMouse);

  btPaste = Button("btPaste", "vlozit", tr("&Vložit"), tr("Vložení obsahu střižny do vstupního pole"));
  btCopy2 = Button("btCopy2", "kopirovat-vstup", tr("K&opírovat"),
                   tr("Kopírování obsahu vstupního pole do střižny"));
  btClear = Button("btClear", "vymazat", tr("V&ymazat"), tr("Vymazání obsahu vstupního pole"));
  btCopy = Button("btCopy", "kopirovat-vysledek", tr("Ko&pírovat"),
                  tr("Kopírování obsahu výstupního pole do střižny"));
  connect(btPaste, &QPushButton::clicked, this, &TFMain::btPasteClick);
  connect(btCopy2, &QPushButton::clicked, this, &TFMain::btCopy2Click);
  connect(btClear, &QPushButton::clicked, this, &TFMain::btClearClick);
  connect(btCopy, &QPushButton::clicked, this, &TFMain::btCopyClick);

  cb_prec = Named(new QComboBox, "cb_prec", hcMainWindow, "desetiny");
  SetHint(cb_prec, tr("Počet desetinných míst výsledku"));
  FillDecimalsBox(*cb_prec);
  cb_prec->setCurrentIndex(-1);
  connect(cb_prec, &QComboBox::currentIndexChanged, this, &TFMain::Convert);
  lbPrec = Label("lbPrec", tr("&Desetiny"));
  lbPrec->setBuddy(cb_prec);

  cbEval = Named(new TExpressionPicker, "cbEval", hcExpressions, "seznam-vyrazu");
  SetHint(cbEval, tr("Vložení výrazu do vstupního pole"));
  cbEval->addItems({QStringLiteral("+"),          QStringLiteral("*"),        QStringLiteral("/"),
                    QStringLiteral("-"),          QStringLiteral("^"),        QStringLiteral("()"),
                    QStringLiteral("("),          QStringLiteral(")"),        QStringLiteral("DIV"),
                    QStringLiteral("MOD"),        QStringLiteral("TRUNC(x)"), QStringLiteral("ROUND(x)"),
                    QStringLiteral("FRAC(x)"),    QStringLiteral("INT(x)"),   QStringLiteral("ABS(x)"),
                    QStringLiteral("ARCTAN(x)"),  QStringLiteral("SIN(x)"),   QStringLiteral("COS(x)"),
                    QStringLiteral("EXP(x)"),     QStringLiteral("SQR(x)"),   QStringLiteral("SQRT(x)"),
                    QStringLiteral("POWER(B,E)"), QStringLiteral("LN(x)"),    QStringLiteral("PI")});
  cbEval->setMaxVisibleItems(cbEval->count());
  connect(cbEval, &QComboBox::activated, this, &TFMain::cbEvalCloseUp);
  Label3 = Label("Label3", tr("Vložit vý&raz"));
  Label3->setBuddy(cbEval);

  Panel1 = Named(new QFrame, "Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The designed texts, shown until the version information fills them.
  lbProgram = Label("lbProgram", QStringLiteral("lbProgram"));
  lbCopyRight = Named(new QLabel(QStringLiteral("lbCopyRight")), "lbCopyRight");
  for (QLabel* label : {lbProgram, lbCopyRight}) {
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(Scaled(135));
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont italic = label->font();
    italic.setItalic(true);
    label->setFont(italic);
    QPalette navy = label->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    label->setPalette(navy);
  }
  auto* versionLayout = new QVBoxLayout(Panel1);
  versionLayout->setContentsMargins(Scaled(4), 1, Scaled(4), 1);
  versionLayout->setSpacing(0);
  versionLayout->addWidget(lbProgram);
  versionLayout->addWidget(lbCopyRight);

  btExit = Button("btExit", "konec", actExit->text(), tr("Ukončení programu"));
  connect(btExit, &QPushButton::clicked, actExit, &QAction::trigger);

  auto* inputButtons = new QHBoxLayout;
  inputButtons->addWidget(btPaste);
  inputButtons->addWidget(btCopy2);
  inputButtons->addWidget(btClear);
  inputButtons->addStretch();
  auto* outputButtons = new QHBoxLayout;
  outputButtons->addWidget(btCopy);
  outputButtons->addStretch();
  outputButtons->addWidget(lbPrec);
  outputButtons->addWidget(cb_prec);
  auto* bottomRight = new QHBoxLayout;
  bottomRight->addWidget(Panel1);
  bottomRight->addStretch();
  bottomRight->addWidget(btExit, 0, Qt::AlignBottom);

  auto* grid = new QGridLayout(pnData);
  grid->setContentsMargins(Scaled(6), Scaled(4), Scaled(6), Scaled(6));
  grid->setHorizontalSpacing(Scaled(6));
  grid->setVerticalSpacing(Scaled(3));
  grid->addWidget(lbIn, 0, 0);
  grid->addWidget(lbOut, 0, 1);
  grid->addWidget(edIn, 1, 0);
  grid->addWidget(edOut, 1, 1);
  grid->addWidget(lbError, 2, 0, 1, 2);
  grid->addWidget(lbFactor, 3, 0, 1, 2);
  grid->addLayout(inputButtons, 4, 0);
  grid->addLayout(outputButtons, 4, 1);
  grid->addWidget(Label3, 5, 0);
  grid->addWidget(cbEval, 6, 0);
  grid->addLayout(bottomRight, 5, 1, 2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return pnData;
}
