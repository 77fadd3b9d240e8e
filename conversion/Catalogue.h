// The unit catalogue: categories of units, in the order of the tabs and of the list items.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

struct TDataRec {
  QString Name;
  QString Value;  // a factor expression, or "to base|from base" formulas with X for the value

  bool operator==(const TDataRec&) const = default;
};

struct TGroupRec {
  QString Name;
  QList<TDataRec> Units;

  bool operator==(const TGroupRec&) const = default;
};

using TGroups = QList<TGroupRec>;

// Category and unit names are one and the same name when their keys are equal: letter case does not count.
QString NameKey(QStringView name);

// Names that cannot survive saving, one readable Czech line each (for a warning and for `velmora-cli check`).
QStringList UnsavableNames(const TGroups& groups);
