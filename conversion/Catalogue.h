// The unit catalogue: categories of units, in the order of the tabs and of the list items.
#pragma once

#include <QList>
#include <QString>

struct TDataRec {
  QString Name;
  QString Value;  // a factor expression, or "to base|from base" formulas with X for the value
};

struct TGroupRec {
  QString Name;
  QList<TDataRec> Units;
};

using TGroups = QList<TGroupRec>;
