// The pair of units two typed names stand for: the best-ranking pair of one category.
#pragma once

#include "catalogue/UnitSearch.h"

#include <QList>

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

// The best pair of one category among the units the two names found; none when no category holds both.
// Among pairs of the same rank the catalogue's order decides: the first category, then the first units.
std::optional<TUnitChoice> BestUnitPair(const QList<TUnitMatch>& fromUnits, const QList<TUnitMatch>& toUnits);
