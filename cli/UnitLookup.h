// Categories and units by the names people type, in the tool's words when a name finds none.
#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/UnitPairs.h"
#include "catalogue/UnitSearch.h"

#include <QList>
#include <QString>

#include <optional>

// What a look-up found, or why it found nothing usable (an unknown name: a usage fault).
template <typename T>
struct TFound {
  std::optional<T> Value;
  QString Fault;
};

TFound<int> FindCategory(const TGroups& groups, const TUnitIndex& index, const QString& typed);
// The best pair of units of one category that FROM and TO stand for; with category < 0 any category.
// Among pairs of the same rank the catalogue's order decides: the first category, then the first units.
TFound<TUnitChoice> FindUnitPair(const TGroups& groups, const TUnitIndex& index, const QString& from,
                                 const QString& to, int category = -1);
// One line that names the chosen pair and the others it was chosen from; empty when there were none.
QString ChoiceNote(const TGroups& groups, const TUnitChoice& choice);
