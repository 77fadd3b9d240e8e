// Units the user starred: they stand first in both lists of their category. Kept in the per-user
// settings, never in the data file, so that the file stays what its other readers expect.
#pragma once

#include <QSet>
#include <QString>

struct TGroupRec;

class TFavourites {
 public:
  // The saved text: one "category TAB unit" a line.
  static TFavourites FromText(const QString& text);
  QString ToText() const;

  bool Contains(const QString& category, const QString& unit) const;
  // The indices of the category's starred units.
  QSet<int> StarredUnits(const TGroupRec& category) const;
  // Stars an unstarred unit and unstars a starred one.
  void Toggle(const QString& category, const QString& unit);

 private:
  static QString Key(const QString& category, const QString& unit);
  QSet<QString> FKeys;  // NameKey of the category, TAB, the unit's name as it is
};
