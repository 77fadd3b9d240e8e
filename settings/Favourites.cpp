/*
 * Holds the starred units as a set of keys, each the category's NameKey, a tab and the unit's name
 * as SavedField gives it. The set is read from and written to one key a line, sorted on writing.
 */
#include "settings/Favourites.h"

#include <QStringList>

#include <algorithm>

#include "catalogue/Catalogue.h"
#include "settings/SavedLine.h"

TFavourites TFavourites::FromText(const QString& text) {
  TFavourites favourites;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    const qsizetype tab = line.indexOf(u'\t');
    // A tab at position 0 or none at all skips the line; the key is rebuilt through Key so that it
    // is cleaned the same way as a toggled one.
    if (tab > 0) favourites.FKeys.insert(Key(line.first(tab), line.sliced(tab + 1)));
  }
  return favourites;
}

QString TFavourites::ToText() const {
  QStringList lines(FKeys.cbegin(), FKeys.cend());
  // A set has no order, so the lines are sorted to keep the saved text stable.
  lines.sort();
  return lines.join(u'\n');
}

bool TFavourites::Contains(const QString& category, const QString& unit) const {
  return FKeys.contains(Key(category, unit));
}

QSet<int> TFavourites::StarredUnits(const TGroupRec& category) const {
  QSet<int> starred;
  // Most categories hold no star, and a large one need not have every unit's key made to learn that.
  const QString prefix = Key(category.Name, QString());
  if (std::none_of(FKeys.cbegin(), FKeys.cend(),
                   [&prefix](const QString& key) { return key.startsWith(prefix); }))
    return starred;
  for (int unit = 0; unit < category.Units.size(); ++unit)
    if (FKeys.contains(prefix + SavedField(category.Units[unit].Name))) starred.insert(unit);
  return starred;
}

void TFavourites::Toggle(const QString& category, const QString& unit) {
  const QString key = Key(category, unit);
  // Remove tells whether the key was present, so one call decides between unstarring and starring.
  if (!FKeys.remove(key)) FKeys.insert(key);
}

QString TFavourites::Key(const QString& category, const QString& unit) {
  return NameKey(category) + u'\t' + SavedField(unit);
}
