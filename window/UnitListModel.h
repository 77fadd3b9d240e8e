// The units of one category as the rows of its two lists. The rows read the names straight from the
// catalogue, so that a category of 100,000 units costs its lists next to nothing: no copy of a name, no
// object per row. Starred units stand first, each group in the catalogue's order, and a search shows only
// the units whose name holds the typed text; only then do the rows need a map to their units.
#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "conversion/Catalogue.h"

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
  // Shows only the units whose name holds the typed text, letter case and diacritics aside; true when any
  // does. The rows are laid anew, which the views take as a reset.
  bool SetFilter(const QString& typed);

 private:
  bool Shows(int unit, const QString& key) const;
  void MapRows(const QString& key);

  // Shares the catalogue's names rather than copying them, and keeps them whole should the catalogue
  // change before the pages are built anew.
  const TGroupRec FCategory;
  QSet<int> FStarred;
  QIcon FStar;
  QString FTyped;
  // Row to unit; unused while every unit shows in the catalogue's order, the common case.
  QList<int> FRows;
  bool FMapped = false;
  // The names as searching compares them, made at the first search: a list never searched needs none.
  mutable QStringList FKeys;
};
