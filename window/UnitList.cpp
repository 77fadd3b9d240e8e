#include "window/UnitList.h"

#include <QItemSelectionModel>
#include <QScopedValueRollback>

#include "window/UnitListModel.h"

TUnitList::TUnitList(TUnitListModel* model, const QString& name, QWidget* parent)
    : QListView(parent), FModel(model) {
  setObjectName(name);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Every row is one line of text, or that and a star no taller: with the size of one row known for all,
  // a long list is laid out without asking each row.
  setUniformItemSizes(true);
  const int line = fontMetrics().height();
  setIconSize(QSize(line, line));
  setModel(model);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TUnitList::SelectionChanged);
  // A search or a star lays the rows anew; the chosen unit stays chosen whatever row it moves to, and a
  // selection the view loses on the way is not the user's choice.
  connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { FSetting = true; });
  connect(model, &QAbstractItemModel::layoutChanged, this, [this] {
    FSetting = false;
    ShowChosen();
  });
}

void TUnitList::SetUnit(int unit) {
  const int before = FUnit;
  {
    const QScopedValueRollback setting(FSetting, true);
    const int row = FModel->RowOf(unit);
    if (row >= 0) {
      selectionModel()->setCurrentIndex(FModel->index(row), QItemSelectionModel::ClearAndSelect);
      scrollTo(FModel->index(row));
    } else {
      selectionModel()->clear();
    }
  }
  const bool known = unit >= 0 && unit < FModel->UnitCount();
  FUnit = known ? unit : -1;
  if (FUnit == before) return;
  DescribeChosen();
  emit UnitChanged();
}

// A click beside the rows, or Ctrl+click on the chosen row, would leave the list without a unit and the
// window without a result: once chosen, a unit gives way only to another.
QItemSelectionModel::SelectionFlags TUnitList::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
  if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
    return QItemSelectionModel::NoUpdate;
  return command;
}

void TUnitList::SelectionChanged() {
  if (FSetting) return;
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  const int unit = selected.isEmpty() ? -1 : FModel->UnitAt(selected.constFirst().row());
  if (unit == FUnit) return;
  FUnit = unit;
  DescribeChosen();
  emit UnitChanged();
}

// The list tells a screen reader its chosen unit also while a search hides the unit's row.
void TUnitList::DescribeChosen() {
  setAccessibleDescription(FUnit >= 0 ? FModel->UnitName(FUnit) : QString());
}

// The list view reports its new current row to a screen reader as the place of the keyboard even when the
// keyboard is elsewhere, as when the window chooses a unit while the user types in the input field: a
// screen reader would then read out a list the user never went to.
void TUnitList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus())
    QListView::currentChanged(current, previous);
  else
    // Past QListView's own on purpose: it is the one that reports the row.
    QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
}

// The rows moved (a search ended, a star was set): the chosen unit is highlighted, and in sight, wherever
// it went.
void TUnitList::ShowChosen() {
  const int row = FModel->RowOf(FUnit);
  if (row < 0) return;
  const QScopedValueRollback setting(FSetting, true);
  selectionModel()->setCurrentIndex(FModel->index(row), QItemSelectionModel::ClearAndSelect);
  scrollTo(FModel->index(row));
}
