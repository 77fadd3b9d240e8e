// Categories and units by the names people type, in the tool's words when a name finds none.
#pragma once

#include "conversion/Catalogue.h"
#include "conversion/UnitSearch.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

struct TUnitPair {
  int Category = -1;
  int From = -1;
  int To = -1;

  bool operator==(const TUnitPair&) const = default;
};

// How well a pair of names fits a pair of units: the worse of the two ranks, then the better.
using TPairRank = std::pair<TMatchRank, TMatchRank>;

// The pair of units that FROM and TO stand for, and the others of the same rank that it was chosen from.
struct TUnitChoice {
  TUnitPair Pair;
  TPairRank Rank;
  QList<TUnitPair> Others;
};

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
