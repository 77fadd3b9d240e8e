#include "category/UEdit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "category/KeyValueGrid.h"
#include "conversion/DefinitionCheck.h"
#include "conversion/ErrorLine.h"
#include "help/HelpWindow.h"
#include "ui/FontScaled.h"

TFEdit::TFEdit(TGroupRec& category, QWidget* parent) : QDialog(parent), FCategory(category) {
  setWindowTitle(tr("Nastavení jednotek"));
  AttachHelp(this, hcFileAndData, "nastaveni-jednotek");

  Label1 = new QLabel(tr("Jméno kategorie"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  edNameGroup = new QLineEdit(this);
  edNameGroup->setObjectName(QStringLiteral("edNameGroup"));
  edNameGroup->setProperty(HelpAnchorProperty, QStringLiteral("jmeno-kategorie"));
  edNameGroup->setFixedWidth(FontScaled(*this, 153));
  VL = new TKeyValueGrid(this);
  VL->setObjectName(QStringLiteral("VL"));
  VL->setProperty(HelpAnchorProperty, QStringLiteral("tabulka-jednotek"));
  VL->setHorizontalHeaderLabels({tr("Jednotka"), tr("Hodnota")});
  // Read aloud, the grid says what its rows are; the label above the name field names the field.
  VL->setAccessibleName(tr("Jednotky kategorie"));
  Label1->setBuddy(edNameGroup);
  // The definitions take the rest of the width.
  VL->setColumnWidth(0, FontScaled(*this, 174));
  // The designed size is the least; a larger dialog gives the grid the room.
  VL->setMinimumSize(FontScaled(*this, 353), FontScaled(*this, 164));
  // Why a definition gives no number, said as it is typed rather than only when a conversion needs it.
  lbFault = new QLabel(this);
  lbFault->setObjectName(QStringLiteral("lbFault"));
  lbFault->setProperty(HelpAnchorProperty, QStringLiteral("chyby-definic"));
  lbFault->setWordWrap(true);
  lbFault->setMinimumHeight(lbFault->fontMetrics().height());
  QPalette dark = lbFault->palette();
  dark.setColor(QPalette::WindowText, QColor(0x9c, 0, 0));
  lbFault->setPalette(dark);
  // The definition as it stands in its cell's editor while one is open: a mark set on the cell changes it
  // too, and must not be taken for the stored text.
  const auto check = [this](int row) {
    CheckRow(row, VL->EditorText(row, 1));
    ShowFault();
  };
  connect(VL, &TKeyValueGrid::CellTyped, this, check);
  connect(VL, &QTableWidget::itemChanged, this,
          [check](const QTableWidgetItem* item) { check(item->row()); });
  connect(VL, &QTableWidget::currentCellChanged, this, &TFEdit::ShowFault);
  connect(VL->model(), &QAbstractItemModel::rowsRemoved, this, &TFEdit::ShowFault);
  btAddRow = RowButton("btAddRow", VL->InsertRowAction());
  btDelRow = RowButton("btDelRow", VL->DeleteRowAction());
  btExit = new QPushButton(tr("&Zpět"), this);
  btExit->setObjectName(QStringLiteral("btExit"));
  btOk = new QPushButton(tr("&OK"), this);
  btOk->setObjectName(QStringLiteral("btOk"));
  btOk->setDefault(true);
  for (QPushButton* button : {btExit, btOk}) {
    button->setFixedWidth(FontScaled(*this, 75));
    button->setProperty(HelpAnchorProperty, QStringLiteral("ok-zpet"));
  }
  connect(btExit, &QPushButton::clicked, this, &TFEdit::btExitClick);
  connect(btOk, &QPushButton::clicked, this, &TFEdit::btOkClick);

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(edNameGroup);
  nameRow->addStretch();
  nameRow->addWidget(btAddRow);
  nameRow->addWidget(btDelRow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btExit);
  buttons->addSpacing(5);
  buttons->addWidget(btOk);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 5, 8);
  layout->setSpacing(3);
  layout->addWidget(Label1);
  layout->addLayout(nameRow);
  layout->addSpacing(8);
  layout->addWidget(VL);
  layout->addWidget(lbFault);
  layout->addSpacing(9);
  layout->addLayout(buttons);
  setSizeGripEnabled(true);
  resize(minimumSizeHint());

  // Filled once: filling again on every activation would throw away what the user typed.
  FormActivate();
}

// A cell still being typed when the dialog goes (Esc, the window closed) is committed as the grid goes, after
// this part of the dialog is gone: its checks must not run on what is left of it.
TFEdit::~TFEdit() {
  disconnect(VL, nullptr, this, nullptr);
  disconnect(VL->model(), nullptr, this, nullptr);
}

// A button for one of the grid's row commands: it leaves the focus in the grid, where the rows are edited.
QPushButton* TFEdit::RowButton(const char* name, QAction* command) {
  auto* button = new QPushButton(command->text(), this);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(command->toolTip() + QStringLiteral(" (") +
                     command->shortcut().toString(QKeySequence::NativeText) + u')');
  button->setStatusTip(command->statusTip());
  button->setFocusPolicy(Qt::NoFocus);
  button->setProperty(HelpContextProperty, hcFileAndData);
  connect(button, &QPushButton::clicked, command, &QAction::trigger);
  return button;
}

void TFEdit::FormActivate() {
  edNameGroup->setText(FCategory.Name);
  VL->ClearRows();
  for (const TDataRec& unit : FCategory.Units) VL->AppendRow(unit.Name, unit.Value);
  CheckAllRows();
}

QString TFEdit::DefinitionFault(const QString& name, const QString& definition) {
  if (definition.isEmpty()) return name.isEmpty() ? QString() : tr("chybí definice");
  const QList<TDefinitionProblem> problems = DefinitionProblems(definition);
  if (problems.isEmpty()) return {};
  const TDefinitionProblem& problem = problems.constFirst();
  if (!problem.Fault) return tr("koeficient je 0: převod na tuto jednotku by dělil nulou");
  QString reason = ErrorLineText(Described(*problem.Fault), {definition});
  switch (problem.Part) {
    case TDefinitionProblem::TPart::ToBase:
      return tr("vzorec na základní jednotku (s X = 1): %1").arg(reason);
    case TDefinitionProblem::TPart::FromBase:
      return tr("vzorec ze základní jednotky (s X = 1): %1").arg(reason);
    case TDefinitionProblem::TPart::Factor:
      break;
  }
  return reason;
}

void TFEdit::CheckRow(int row, const QString& definition) {
  VL->MarkCell(row, 1, DefinitionFault(VL->EditorText(row, 0), definition));
}

void TFEdit::CheckAllRows() {
  for (int row = 0; row < VL->RowCount(); ++row) CheckRow(row, VL->Value(row));
  ShowFault();
}

void TFEdit::ShowFault() {
  const auto faultOf = [this](int row) {
    const QTableWidgetItem* cell = VL->item(row, 1);
    return cell != nullptr ? cell->toolTip() : QString();
  };
  int row = VL->currentRow();
  if (row < 0 || faultOf(row).isEmpty()) {
    row = -1;
    for (int other = 0; other < VL->RowCount() && row < 0; ++other)
      if (!faultOf(other).isEmpty()) row = other;
  }
  if (row < 0) return lbFault->clear();
  const QString name = VL->EditorText(row, 0);
  lbFault->setText(name.isEmpty() ? tr("Řádek %1: %2").arg(row + 1).arg(faultOf(row))
                                  : tr("„%1“: %2").arg(name, faultOf(row)));
}

void TFEdit::btOkClick() {
  // A refused name stays in its cell for correcting; the dialog stays open for it.
  if (!VL->CommitEdit()) return;
  const QList<TDataRec> units = GridUnits();
  const bool changed = edNameGroup->text() != FCategory.Name || GridDiffers(units);
  FCategory.Name = edNameGroup->text();
  FCategory.Units = units;
  FConfirmed = true;
  done(changed ? QDialog::Accepted : QDialog::Rejected);
}

void TFEdit::btExitClick() {
  reject();
}

bool TFEdit::GridDiffers(const QList<TDataRec>& units) const {
  if (units.size() != FCategory.Units.size()) return true;
  for (qsizetype r = 0; r < units.size(); ++r)
    if (units[r].Name != FCategory.Units[r].Name || units[r].Value != FCategory.Units[r].Value) return true;
  return false;
}

QList<TDataRec> TFEdit::GridUnits() const {
  // A row with neither name nor definition is the grid's room for a new unit, not a unit, unless it is
  // all the grid holds.
  QList<int> rows;
  for (int row = 0; row < VL->RowCount(); ++row)
    if (!VL->Name(row).isEmpty() || !VL->Value(row).isEmpty()) rows.append(row);
  if (rows.isEmpty()) rows.append(0);
  // Rows that repeat a name, in any letter case, all take the definition of the first of them.
  QHash<QString, QString> firstDefinition;
  for (const int row : rows) {
    const QString key = NameKey(VL->Name(row));
    if (!firstDefinition.contains(key)) firstDefinition.insert(key, VL->Value(row));
  }
  QList<TDataRec> units;
  for (const int row : rows) units.append({VL->Name(row), firstDefinition.value(NameKey(VL->Name(row)))});
  return units;
}
