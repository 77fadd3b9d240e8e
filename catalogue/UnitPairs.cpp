/*
 * Builds every same-category pair of a from-unit and a to-unit, ranks each by its worse then its
 * better match, and picks the best. Pairs finds each from-unit's partners by binary search over
 * the to-units sorted by category; BestUnitPair sorts the pairs and keeps those tied with the
 * winner's rank.
 */
#include "catalogue/UnitPairs.h"

#include <algorithm>
#include <tuple>

namespace {

struct TRankedPair {
  TPairRank Rank;
  TUnitPair Pair;
  int Preferred = 0;  // how many of its units the user's locale prefers
};

// Every pair of one category, with its rank.
QList<TRankedPair> Pairs(const QList<TUnitMatch>& fromUnits, const QList<TUnitMatch>& toUnits) {
  const auto byCategory = [](const TUnitMatch& a, const TUnitMatch& b) {
    return a.Ref.Category < b.Ref.Category;
  };
  QList<TUnitMatch> toSorted = toUnits;
  // The stable sort lets equal_range find each category's to-units together while keeping their
  // own order within it.
  std::stable_sort(toSorted.begin(), toSorted.end(), byCategory);
  QList<TRankedPair> pairs;
  for (const TUnitMatch& in : fromUnits) {
    const auto [first, last] = std::equal_range(toSorted.cbegin(), toSorted.cend(), in, byCategory);
    // The reversed comparator puts the worse rank first: ExactName with Symbol gives (Symbol,
    // ExactName).
    for (auto out = first; out != last; ++out)
      pairs.append({std::minmax(in.Rank, out->Rank, [](TMatchRank a, TMatchRank b) { return b < a; }),
                    {in.Ref.Category, in.Ref.Unit, out->Ref.Unit},
                    int(in.Preferred) + int(out->Preferred)});
  }
  return pairs;
}

}  // namespace

std::optional<TUnitChoice> BestUnitPair(const QList<TUnitMatch>& fromUnits,
                                        const QList<TUnitMatch>& toUnits) {
  QList<TRankedPair> pairs = Pairs(fromUnits, toUnits);
  if (pairs.isEmpty()) return std::nullopt;
  std::sort(pairs.begin(), pairs.end(), [](const TRankedPair& a, const TRankedPair& b) {
    // Preferred is compared with a and b swapped, so among equal ranks more locale-preferred units
    // come first.
    return std::tie(a.Rank, b.Preferred, a.Pair.Category, a.Pair.From, a.Pair.To) <
           std::tie(b.Rank, a.Preferred, b.Pair.Category, b.Pair.From, b.Pair.To);
  });
  TUnitChoice choice{pairs.constFirst().Pair, pairs.constFirst().Rank, {}};
  // Others stays empty when the second pair ranks worse.
  for (qsizetype i = 1; i < pairs.size() && pairs[i].Rank == choice.Rank; ++i) choice.Others << pairs[i].Pair;
  return choice;
}
