#include "window/ConversionPanel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

#include "conversion/FactorLine.h"
#include "document/CatalogueDocument.h"
#include "settings/Favourites.h"
#include "ui/FontScaled.h"
#include "window/CategoryPage.h"
#include "window/CurrentConversion.h"
#include "window/DecimalsBox.h"
#include "window/ExpressionPicker.h"
#include "window/GlyphIcon.h"
#include "window/InputEdit.h"
#include "window/Named.h"
#include "window/ResultEdit.h"
#include "window/UnitList.h"
#include "window/UnitListModel.h"
#include "window/WrappingLine.h"
#include "window/WrappingTabControl.h"

namespace {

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

// A list keeps its designed height as the least and takes the room of a larger window.
void LetGrow(QListView* list) {
  list->setMaximumHeight(QWIDGETSIZE_MAX);
  list->setSizePolicy(list->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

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

TConversionPanel::TConversionPanel(const TCatalogueDocument& document, TCurrentConversion& conversion,
                                   const TFavourites& favourites, QWidget* parent)
    : QWidget(parent), FDocument(document), FConversion(conversion), FFavourites(favourites) {
  setObjectName(QStringLiteral("ConversionPanel"));
  CreateTabs();
  CreateDataPanel();
  MainPage->SetRowWidth(pnData->sizeHint().width());
  CreateHistoryAction();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(Scaled(4));
  layout->addWidget(MainPage);
  layout->addWidget(pnData);
  NameFieldsByUnits();
  connect(&FConversion, &TCurrentConversion::Changed, this, &TConversionPanel::ShowConversion);
}

void TConversionPanel::CreateTabs() {
  MainPage = Named(new TWrappingTabControl, "MainPage", hcMainWindow, "zalozky");
  MainPage->SetEmptyText(
      tr("Katalog je prázdný. Přidejte kategorii (Změny ▸ Přidat kategorii), nebo otevřete "
         "datový soubor (Soubor ▸ Otevřít, Ctrl+O)."));
  MainPage->TabArea()->verticalScrollBar()->setAccessibleName(tr("Posuvník řad záložek"));
  // The tab's own units come back with it before the new category is said.
  connect(MainPage, &TWrappingTabControl::CurrentChanged, this, [this](int index) {
    emit CategoryChosen(index);
    AnnounceCategory(index);
  });
}

void TConversionPanel::CreateDataPanel() {
  pnData = Named(new QFrame, "pnData", hcMainWindow, "ovladaci-prvky");
  pnData->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);

  // Fixed-size labels: a long unit name must not widen the window.
  lbIn = Label("lbIn");
  lbOut = Label("lbOut");
  for (QLabel* label : {lbIn, lbOut}) label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  edIn = Named(new TInputEdit, "edIn", hcMainWindow, "vstup");
  SetHint(edIn, tr("Vstupní pole"));
  edIn->setMinimumWidth(Scaled(234));
  connect(edIn, &QLineEdit::textChanged, this, [this](const QString& input) {
    FTyping = true;
    FConversion.SetInput(input);
    FTyping = false;
  });
  connect(edIn, &QLineEdit::selectionChanged, this, &TConversionPanel::SelectionChanged);
  connect(edIn, &TInputEdit::Refused, this, [this](const QString& reason) {
    lbError->setText(reason);
    lbError->setToolTip(reason);
  });
  connect(edIn, &QLineEdit::returnPressed, this, [this] {
    emit InputEntered();
    AnnounceSettled();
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
  connect(edOut, &QLineEdit::selectionChanged, this, &TConversionPanel::SelectionChanged);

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
  // Two buttons read "Kopírovat": each says what it copies.
  btCopy2->setAccessibleName(tr("Kopírovat vstup"));
  btCopy->setAccessibleName(tr("Kopírovat výsledek"));
  connect(btPaste, &QPushButton::clicked, this, &TConversionPanel::btPasteClick);
  connect(btCopy2, &QPushButton::clicked, this, &TConversionPanel::btCopy2Click);
  connect(btClear, &QPushButton::clicked, this, &TConversionPanel::btClearClick);
  connect(btCopy, &QPushButton::clicked, this, &TConversionPanel::btCopyClick);

  cb_prec = Named(new QComboBox, "cb_prec", hcMainWindow, "desetiny");
  SetHint(cb_prec, tr("Počet desetinných míst výsledku"));
  FillDecimalsBox(*cb_prec);
  cb_prec->setCurrentIndex(-1);
  connect(cb_prec, &QComboBox::currentIndexChanged, &FConversion, &TCurrentConversion::SetPrecision);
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
  cbEval->setCurrentIndex(0);
  connect(cbEval, &QComboBox::activated, this, &TConversionPanel::cbEvalCloseUp);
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

  btExit = Button("btExit", "konec", tr("&Konec"), tr("Ukončení programu"));
  connect(btExit, &QPushButton::clicked, this, &TConversionPanel::ExitClicked);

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
}

// The last conversions drop down from the input field's own button, or Alt+Down in the field.
void TConversionPanel::CreateHistoryAction() {
  actHistory =
      new QAction(GlyphIcon(QStringLiteral("▾"), fontMetrics().height(), 0.75), tr("Poslední převody"), edIn);
  actHistory->setObjectName(QStringLiteral("actHistory"));
  actHistory->setToolTip(tr("Poslední převody (Alt+šipka dolů)"));
  actHistory->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
  actHistory->setShortcutContext(Qt::WidgetShortcut);
  edIn->addAction(actHistory, QLineEdit::TrailingPosition);
  connect(actHistory, &QAction::triggered, this,
          [this] { emit HistoryWanted(edIn->mapToGlobal(QPoint(0, edIn->height()))); });
}

void TConversionPanel::BuildPages() {
  const int active = MainPage->CurrentIndex();
  MainPage->Clear();
  const TGroups& groups = FDocument.Groups();
  for (qsizetype number = 0; number < groups.size(); ++number) {
    // Made when first shown; every change of the catalogue builds the tabs again, so the number holds.
    MainPage->AddTab(groups[number].Name, [this, number = static_cast<int>(number)] {
      const TGroupRec& category = FDocument.Groups()[number];
      auto* page = new TCategoryPage(number, category, FFavourites.StarredUnits(category), ListHeight());
      for (TUnitList* list : {page->InputList(), page->OutputList()})
        connect(list, &TUnitList::UnitChanged, this, [this, page] {
          FConversion.SetUnits(page->InputList()->Unit(), page->OutputList()->Unit());
        });
      connect(page->SwapButton(), &QPushButton::clicked, this, &TConversionPanel::SwapClicked);
      page->SwapButton()->setProperty(HelpAnchorProperty, QStringLiteral("prohozeni"));
      connect(page, &TCategoryPage::StarToggled, this, &TConversionPanel::StarToggled);
      for (QListView* list : {page->InputList(), page->OutputList()}) LetGrow(list);
      return page;
    });
  }
  // The tab's own choices come back through the window, once.
  const QSignalBlocker tabsBlocker(MainPage);
  MainPage->SetCurrentIndex(active > 0 && active < MainPage->Count() ? active : 0);
}

int TConversionPanel::ShownCategory() const {
  return MainPage->CurrentIndex();
}

void TConversionPanel::ShowCategory(int category) {
  MainPage->SetCurrentIndex(category);
}

// Shown as chosen, without running the conversion for each list: the caller tells it the whole choice.
void TConversionPanel::ShowUnits(int in, int out) {
  TCategoryPage* page = ActivePage();
  if (page == nullptr) return;
  const QSignalBlocker inputBlocker(page->InputList());
  const QSignalBlocker outputBlocker(page->OutputList());
  page->InputList()->SetUnit(in);
  page->OutputList()->SetUnit(out);
}

void TConversionPanel::ShowInput(const QString& input) {
  edIn->setText(input);
}

void TConversionPanel::ShowPrecision(int precision) {
  const QSignalBlocker precisionBlocker(cb_prec);
  cb_prec->setCurrentIndex(precision);
}

void TConversionPanel::ShowVersion(const QString& program, const QString& copyright) {
  lbProgram->setText(program);
  lbCopyRight->setText(copyright);
}

void TConversionPanel::ShowFound(const std::optional<QList<int>>& units) {
  if (TCategoryPage* page = ActivePage()) page->SetFilter(units);
}

void TConversionPanel::GiveRoom(int room) {
  FMatchesRoom = room;
  for (TCategoryPage* page : MainPage->findChildren<TCategoryPage*>()) page->SetListHeight(ListHeight());
}

// The least height of the unit lists: less while the search's matches take their share.
int TConversionPanel::ListHeight() const {
  return Scaled(140) - FMatchesRoom;
}

void TConversionPanel::GoTo(int category, int unit) {
  MainPage->SetCurrentIndex(category);
  if (TCategoryPage* page = ActivePage()) {
    if (unit >= 0) page->InputList()->SetUnit(unit);
    page->InputList()->setFocus();
  }
}

void TConversionPanel::TakeFirstFound() {
  TCategoryPage* page = ActivePage();
  if (page == nullptr) return;
  const int row = page->InputList()->UnitModel()->FirstMatchRow();
  if (row >= 0) page->InputList()->SetUnit(page->InputList()->UnitModel()->UnitAt(row));
  page->InputList()->setFocus(Qt::OtherFocusReason);
}

void TConversionPanel::FocusInput() {
  edIn->setFocus(Qt::OtherFocusReason);
}

void TConversionPanel::FocusUnits() {
  if (TCategoryPage* page = ActivePage()) page->InputList()->setFocus(Qt::OtherFocusReason);
}

// The rows move in place: the star may come from a menu over the very list whose rows move.
void TConversionPanel::ShowStars() {
  for (TCategoryPage* page : MainPage->findChildren<TCategoryPage*>())
    page->SetStarred(FFavourites.StarredUnits(FDocument.Groups()[page->Number()]));
}

int TConversionPanel::UnitsShown() const {
  const TCategoryPage* page = ActivePage();
  return page ? page->InputList()->model()->rowCount() : 0;
}

int TConversionPanel::InputRight() const {
  return edIn->mapToGlobal(QPoint(edIn->width(), 0)).x();
}

TCategoryPage* TConversionPanel::ActivePage() const {
  return qobject_cast<TCategoryPage*>(MainPage->CurrentPage());
}

void TConversionPanel::ShowConversion() {
  const TConversion& result = FConversion.Result();
  lbIn->setText(result.InLabel);
  lbOut->setText(result.OutLabel);
  NameFieldsByUnits();
  edOut->setText(FConversion.ShownOutput());
  ShowFactorLine();
  // Said beside the fields, not in a box: a box would take the keys the user is still typing.
  lbError->setText(FConversion.ErrorLine());
  lbError->setToolTip(lbError->text());
  // After a change of units or decimals, a new number typed replaces the old one.
  if (!FTyping) edIn->selectAll();
}

// The line depends on the pair of units and the separator alone, not on the input: it is worked out
// again only when those change, not at every keystroke.
void TConversionPanel::ShowFactorLine() {
  const TGroupRec* group = FConversion.Group();
  const int in = FConversion.In();
  const int out = FConversion.Out();
  const TGroupRec* category = group != nullptr && in >= 0 && out >= 0 ? group : nullptr;
  const QChar separator = FConversion.Format().Separator;
  QStringList pair{separator};
  if (category)
    pair << category->Units[in].Name << category->Units[in].Value << category->Units[out].Name
         << category->Units[out].Value << category->Notes;
  if (pair == FFactorPair) return;
  FFactorPair = pair;
  lbFactor->setText(category ? FactorLine(*category, in, out, separator, QDate::currentDate()) : QString());
  lbFactor->setToolTip(lbFactor->text());
}

// The labels above the fields show only the units; linked to the fields, they would be all Orca says of them.
void TConversionPanel::NameFieldsByUnits() {
  const QString in = UnitShown(*lbIn);
  const QString out = UnitShown(*lbOut);
  SetAccessibleName(edIn, in.isEmpty() ? tr("Vstup") : tr("Vstup: %1").arg(in));
  SetAccessibleName(edOut, out.isEmpty() ? tr("Výsledek") : tr("Výsledek: %1").arg(out));
  FAnnouncedSettled = false;
}

void TConversionPanel::AnnounceSettled() {
  if (FAnnouncedSettled) return;
  FAnnouncedSettled = true;
  const QString error = lbError->text();
  if (!error.isEmpty()) {
    QAccessibleEvent alert(lbError, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit Announce(error);
    return;
  }
  if (edOut->text().isEmpty()) return;
  // The whole value, replaced at once, as the settled text of the output field.
  QAccessibleTextUpdateEvent update(edOut, 0, edOut->text(), edOut->text());
  QAccessible::updateAccessibility(&update);
  emit Announce(tr("Výsledek: %1 %2").arg(edOut->text(), UnitShown(*lbOut)));
}

// The tab's own units come back with it: their result is new too, and no pause of typing will say it.
void TConversionPanel::AnnounceCategory(int index) {
  const QString category = tr("Kategorie %1").arg(MainPage->TabText(index));
  FAnnouncedSettled = true;
  if (!lbError->text().isEmpty()) return emit Announce(tr("%1. %2").arg(category, lbError->text()));
  if (edOut->text().isEmpty()) return emit Announce(category);
  emit Announce(tr("%1. Výsledek: %2 %3").arg(category, edOut->text(), UnitShown(*lbOut)));
}

void TConversionPanel::cbEvalCloseUp(int index) {
  if (index >= 0) edIn->setText(edIn->text() + cbEval->itemText(index));
}

// The whole input becomes the clipboard's text, whatever was selected.
void TConversionPanel::btPasteClick() {
  // Measured against the whole field, which the clipboard's text replaces.
  edIn->selectAll();
  edIn->Paste();
  edIn->setFocus();
}

void TConversionPanel::btCopy2Click() {
  edIn->selectAll();
  edIn->copy();
  edIn->setCursorPosition(0);
  edIn->setFocus();
}

// The plain number, also when the field shows its thousands grouped.
void TConversionPanel::btCopyClick() {
  QApplication::clipboard()->setText(FConversion.Result().Output);
  edOut->setCursorPosition(0);
  edIn->setFocus();
}

void TConversionPanel::btClearClick() {
  edIn->clear();
  edIn->setFocus();
}

int TConversionPanel::Scaled(int designPixels) const {
  return FontScaled(*this, designPixels);
}
