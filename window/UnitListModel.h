// The units of one category as the rows of its two lists. The rows read the names straight from the
// catalogue, so that a category of 100,000 units costs its lists next to nothing: no copy of a name, no
// object per row. Starred units stand first, each group in the catalogue's order, and a search shows only
// the units it found, in its order, and the units chosen in the lists; only then do the rows need a map to
// their units. Starring and searching move the rows in place, so the views keep their selection, their
// focus and any menu open over them.
#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <QSet>

#include <optional>

#include "catalogue/Catalogue.h"

class TUnitListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // The unit's index in the category, an int.
  static constexpr int UnitRole = Qt::UserRole;

  TUnitListModel(const TGroupRec& category, const QSet<int>& starred, const QIcon& star,
                 QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  int UnitCount() const { return static_cast<int>(FCategory.Units.size()); }
  int UnitAt(int row) const;
  const QString& UnitName(int unit) const { return FCategory.Units[unit].Name; }
  // The row that shows the unit, -1 when none does.
  int RowOf(int unit) const;
  // The first row whose unit the search found rather than being kept for its choice; -1 when none.
  int FirstMatchRow() const;
  // Shows only the units a search found, in the order given, and the units kept (those chosen in the lists,
  // which a search must not take out of sight), or every unit without a search; true when any unit was
  // found.
  bool SetFilter(const std::optional<QList<int>>& found, const QSet<int>& kept = {});
  void SetStarred(const QSet<int>& starred);

 private:
  bool Matches(int unit) const;
  // Lays the rows anew for the current stars, search and kept units, moving the views' rows with them.
  void Relayout();
  QList<int> MappedRows() const;

  // Shares the catalogue's names rather than copying them, and keeps them whole should the catalogue
  // change before the pages are built anew.
  const TGroupRec FCategory;
  QSet<int> FStarred;
  QIcon FStar;
  std::optional<QList<int>> FFound;
  QSet<int> FFoundSet;
  QSet<int> FKept;
  // Row to unit; unused while every unit shows in the catalogue's order, the common case.
  QList<int> FRows;
  bool FMapped = false;
};
