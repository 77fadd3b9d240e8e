#include "window/CategoryPage.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "conversion/UnitSearch.h"
#include "window/GlyphIcon.h"

namespace {

constexpr int UnitRole = Qt::UserRole;

}  // namespace

TCategoryPage::TCategoryPage(int number, const TGroupRec& category, const QSet<int>& starred, int listHeight,
                             QWidget* parent)
    : QWidget(parent),
      FCategory(category),
      FStarred(starred),
      FInputLabel(new QLabel(tr("Vstup"))),
      FInput(UnitList(QStringLiteral("LBIn%1").arg(number), listHeight)),
      FSwap(new QPushButton(QStringLiteral("⇄"))),
      FOutputLabel(new QLabel(tr("Výstup"))),
      FOutput(UnitList(QStringLiteral("LBOut%1").arg(number), listHeight)) {
  setObjectName(QStringLiteral("TSIn%1").arg(number));
  FInputLabel->setObjectName(QStringLiteral("LabIn%1").arg(number));
  FOutputLabel->setObjectName(QStringLiteral("LabOut%1").arg(number));
  FSwap->setObjectName(QStringLiteral("btSwap%1").arg(number));
  FSwap->setToolTip(tr("Prohodit jednotky (Ctrl+R)"));
  FSwap->setStatusTip(tr("Prohodit vstupní a výstupní jednotku"));
  FSwap->setFocusPolicy(Qt::NoFocus);
  FSwap->setFixedWidth(FSwap->fontMetrics().horizontalAdvance(FSwap->text()) + 12);

  auto* layout = new QGridLayout(this);
  layout->setVerticalSpacing(2);
  layout->addWidget(FInputLabel, 0, 0);
  layout->addWidget(FInput, 1, 0);
  layout->addWidget(FSwap, 1, 1, Qt::AlignVCenter);
  layout->addWidget(FOutputLabel, 0, 2);
  layout->addWidget(FOutput, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(2, 1);
}

QListWidget* TCategoryPage::UnitList(const QString& name, int height) {
  auto* list = new QListWidget;
  list->setObjectName(name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setFixedHeight(height);
  list->setMinimumWidth(0);
  list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  const QIcon star = GlyphIcon(QStringLiteral("★"), list->fontMetrics().height(), 1.0, QColor(0xc8, 0x8a, 0));
  // Starred units first, each group in the catalogue's order.
  for (const bool starredGroup : {true, false})
    for (int unit = 0; unit < FCategory.Units.size(); ++unit) {
      if (FStarred.contains(unit) != starredGroup) continue;
      auto* item = new QListWidgetItem(FCategory.Units[unit].Name, list);
      item->setData(UnitRole, unit);
      if (starredGroup) item->setIcon(star);
    }

  list->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* toggle = new QAction(tr("Oblíbená jednotka"), list);
  toggle->setObjectName(QStringLiteral("actStar"));
  toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  toggle->setShortcutContext(Qt::WidgetShortcut);
  toggle->setStatusTip(tr("Oblíbené jednotky stojí v seznamech své kategorie první"));
  list->addAction(toggle);
  connect(toggle, &QAction::triggered, this, [this, list] {
    const int unit = SelectedUnit(list);
    if (unit >= 0) emit StarToggled(unit);
  });
  return list;
}

bool TCategoryPage::SetFilter(const QString& typed) {
  bool any = false;
  for (QListWidget* list : {FInput, FOutput})
    for (int row = 0; row < list->count(); ++row) {
      QListWidgetItem* item = list->item(row);
      const bool shown = MatchesSearch(item->text(), typed);
      item->setHidden(!shown);
      any = any || shown;
    }
  return any;
}

int SelectedUnit(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : selected.constFirst()->data(UnitRole).toInt();
}

void SelectUnit(QListWidget* list, int unit) {
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->data(UnitRole).toInt() == unit) return list->setCurrentRow(row);
  list->clearSelection();
  list->setCurrentRow(-1);
}
