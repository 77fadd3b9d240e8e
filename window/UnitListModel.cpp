#include "window/UnitListModel.h"

#include <utility>

TUnitListModel::TUnitListModel(const TGroupRec& category, const QSet<int>& starred, const QIcon& star,
                               QObject* parent)
    : QAbstractListModel(parent), FCategory(category), FStarred(starred), FStar(star) {
  FRows = MappedRows();
  FMapped = !FStarred.isEmpty();
}

int TUnitListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return FMapped ? static_cast<int>(FRows.size()) : UnitCount();
}

QVariant TUnitListModel::data(const QModelIndex& index, int role) const {
  // A view asks for its current row's text also when it has none (Copy in a list with no row chosen).
  if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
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

int TUnitListModel::FirstMatchRow() const {
  for (int row = 0; row < rowCount(); ++row)
    if (Matches(UnitAt(row))) return row;
  return -1;
}

bool TUnitListModel::SetFilter(const std::optional<QList<int>>& found, const QSet<int>& kept) {
  const QSet<int> keep = found ? kept : QSet<int>();
  if (found != FFound || keep != FKept) {
    FFound = found;
    FFoundSet = found ? QSet<int>(found->cbegin(), found->cend()) : QSet<int>();
    FKept = keep;
    Relayout();
  }
  return FirstMatchRow() >= 0;
}

void TUnitListModel::SetStarred(const QSet<int>& starred) {
  if (starred == FStarred) return;
  FStarred = starred;
  Relayout();
}

bool TUnitListModel::Matches(int unit) const {
  return !FFound || FFoundSet.contains(unit);
}

QList<int> TUnitListModel::MappedRows() const {
  QList<int> rows;
  if (FStarred.isEmpty() && !FFound) return rows;
  QList<int> shown;
  if (FFound) {
    shown = *FFound;
    // The chosen units stay in sight after what was found.
    for (int unit = 0; unit < UnitCount(); ++unit)
      if (FKept.contains(unit) && !FFoundSet.contains(unit)) shown.append(unit);
  } else {
    shown.reserve(UnitCount());
    for (int unit = 0; unit < UnitCount(); ++unit) shown.append(unit);
  }
  // Starred units first, each group in the order shown.
  for (const bool starredGroup : {true, false})
    for (const int unit : std::as_const(shown))
      if (FStarred.contains(unit) == starredGroup) rows.append(unit);
  return rows;
}

void TUnitListModel::Relayout() {
  emit layoutAboutToBeChanged();
  const QModelIndexList before = persistentIndexList();
  QList<int> units;
  units.reserve(before.size());
  for (const QModelIndex& index : before) units.append(UnitAt(index.row()));
  FRows = MappedRows();
  FMapped = !FStarred.isEmpty() || FFound.has_value();
  // A view's selection and current row follow their unit to its new row, or go where the unit is hidden.
  QModelIndexList after;
  after.reserve(before.size());
  for (const int unit : units) {
    const int row = RowOf(unit);
    after.append(row >= 0 ? index(row) : QModelIndex());
  }
  changePersistentIndexList(before, after);
  emit layoutChanged();
}
