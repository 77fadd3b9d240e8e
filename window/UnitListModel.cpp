#include "window/UnitListModel.h"

#include "conversion/UnitSearch.h"

TUnitListModel::TUnitListModel(const TGroupRec& category, const QSet<int>& starred, const QIcon& star,
                               QObject* parent)
    : QAbstractListModel(parent), FCategory(category), FStarred(starred), FStar(star) {
  MapRows(QString());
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

bool TUnitListModel::SetFilter(const QString& typed) {
  if (typed != FTyped) {
    FTyped = typed;
    beginResetModel();
    MapRows(SearchKey(typed));
    endResetModel();
  }
  return rowCount() > 0;
}

bool TUnitListModel::Shows(int unit, const QString& key) const {
  if (key.isEmpty()) return true;
  if (FKeys.isEmpty()) {
    FKeys.reserve(FCategory.Units.size());
    for (const TDataRec& each : FCategory.Units) FKeys.append(SearchKey(each.Name));
  }
  return FKeys[unit].contains(key);
}

void TUnitListModel::MapRows(const QString& key) {
  FRows.clear();
  FMapped = !FStarred.isEmpty() || !key.isEmpty();
  if (!FMapped) return;
  // Starred units first, each group in the catalogue's order.
  for (const bool starredGroup : {true, false})
    for (int unit = 0; unit < UnitCount(); ++unit)
      if (FStarred.contains(unit) == starredGroup && Shows(unit, key)) FRows.append(unit);
}
