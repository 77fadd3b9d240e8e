#include "window/UnitListModel.h"

#include <utility>

TUnitListModel::TUnitListModel(const TGroupRec& category, const QSet<int>& starred, const QIcon& star,
                               QObject* parent)
    : QAbstractListModel(parent), FCategory(category), FStarred(starred), FStar(star) {
  MapRows();
}

int TUnitListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return FMapped ? static_cast<int>(FRows.size()) : UnitCount();
}

QVariant TUnitListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const int unit = UnitAt(index.row());
  switch (role) {
    case Qt::DisplayRole:
      return FCategory.Units[unit].Name;
    case Qt::DecorationRole:
      return FStarred.contains(unit) ? QVariant(FStar) : QVariant();
    case UnitRole:
      return unit;
    default:
      return {};
  }
}

int TUnitListModel::UnitAt(int row) const {
  return FMapped ? FRows[row] : row;
}

int TUnitListModel::RowOf(int unit) const {
  if (!FMapped) return unit >= 0 && unit < UnitCount() ? unit : -1;
  return static_cast<int>(FRows.indexOf(unit));
}

bool TUnitListModel::SetFilter(const std::optional<QList<int>>& found) {
  if (found != FFound) {
    FFound = found;
    beginResetModel();
    MapRows();
    endResetModel();
  }
  return rowCount() > 0;
}

void TUnitListModel::MapRows() {
  FRows.clear();
  FMapped = !FStarred.isEmpty() || FFound;
  if (!FMapped) return;
  QList<int> shown;
  if (FFound) {
    shown = *FFound;
  } else {
    shown.reserve(UnitCount());
    for (int unit = 0; unit < UnitCount(); ++unit) shown << unit;
  }
  // Starred units first, each group in the order shown.
  for (const bool starredGroup : {true, false})
    for (const int unit : std::as_const(shown))
      if (FStarred.contains(unit) == starredGroup) FRows.append(unit);
}
