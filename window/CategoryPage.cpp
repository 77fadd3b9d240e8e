#include "window/CategoryPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

namespace {

QListWidget* UnitList(const QString& name, const TGroupRec& category, int height) {
  auto* list = new QListWidget;
  list->setObjectName(name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setFixedHeight(height);
  list->setMinimumWidth(0);
  list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  for (const TDataRec& unit : category.Units) list->addItem(unit.Name);
  return list;
}

}  // namespace

TCategoryPage::TCategoryPage(int number, const TGroupRec& category, int listHeight, QWidget* parent)
    : QWidget(parent),
      FInputLabel(new QLabel(tr("Vstup"))),
      FInput(UnitList(QStringLiteral("LBIn%1").arg(number), category, listHeight)),
      FOutputLabel(new QLabel(tr("Výstup"))),
      FOutput(UnitList(QStringLiteral("LBOut%1").arg(number), category, listHeight)) {
  setObjectName(QStringLiteral("TSIn%1").arg(number));
  FInputLabel->setObjectName(QStringLiteral("LabIn%1").arg(number));
  FOutputLabel->setObjectName(QStringLiteral("LabOut%1").arg(number));

  auto* layout = new QGridLayout(this);
  layout->setVerticalSpacing(2);
  layout->addWidget(FInputLabel, 0, 0);
  layout->addWidget(FInput, 1, 0);
  layout->addWidget(FOutputLabel, 0, 1);
  layout->addWidget(FOutput, 1, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
}

int SelectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

void SelectRow(QListWidget* list, int row) {
  if (row >= 0 && row < list->count()) {
    list->setCurrentRow(row);
  } else {
    list->clearSelection();
    list->setCurrentRow(-1);
  }
}
