#include "catalogue/UnitSearch.h"

#include "catalogue/OtherLanguageNames.h"
#include "catalogue/UnitPreferences.h"

#include <QSet>

#include <algorithm>

namespace {

// True the first time a unit is seen: a unit of the bundled catalogue has two names to be found by.
bool FirstTime(QSet<quint64>& seen, const TUnitRef& ref) {
  const quint64 key = (quint64(quint32(ref.Category)) << 32) | quint32(ref.Unit);
  if (seen.contains(key)) return false;
  seen.insert(key);
  return true;
}

}  // namespace

QList<int> TSearchHits::UnitsIn(int category) const {
  QList<int> units;
  for (const TUnitRef& ref : Units)
    if (ref.Category == category) units << ref.Unit;
  return units;
}

TUnitIndex::TUnitIndex(const TGroups& groups) {
  for (int c = 0; c < groups.size(); ++c) {
    FCategories.Add(groups[c].Name);
    const QHash<QString, QString>& otherNames = OtherLanguageNames(groups[c].Name);
    const QList<TDataRec>& units = groups[c].Units;
    for (int u = 0; u < units.size(); ++u) {
      FUnits.Add(units[u].Name);
      FRefs.append({c, u});
      FOtherLanguage.append(false);
      // A unit of the bundled catalogue answers to its name in the other language as well.
      if (const auto other = otherNames.constFind(units[u].Name); other != otherNames.cend()) {
        FUnits.Add(*other);
        FRefs.append({c, u});
        FOtherLanguage.append(true);
      }
    }
  }
  FCategories.Finish();
  FUnits.Finish();
}

QList<TUnitMatch> TUnitIndex::Candidates(QStringView typed, int category) const {
  const QList<TNameMatch> matches = FUnits.Matches(typed);
  QList<TUnitMatch> found;
  found.reserve(matches.size());
  QSet<quint64> seen;
  for (const TNameMatch& match : matches) {
    const TUnitRef& ref = FRefs[match.Entry];
    // A unit found by both its names counts once, by the better; the matches come best first.
    if ((category < 0 || ref.Category == category) && FirstTime(seen, ref))
      found.append({ref, match.Rank, false});
  }
  const QStringList preferred = PreferredUnitNames(typed, QLocale());
  if (preferred.isEmpty() || found.isEmpty()) return found;
  const TMatchRank best = found.constFirst().Rank;
  for (qsizetype i = 0; i < found.size(); ++i) {
    // A copy: the match is taken out of the list before it goes to the front.
    const TUnitRef ref = found[i].Ref;
    const auto entry = std::find(FRefs.cbegin(), FRefs.cend(), ref) - FRefs.cbegin();
    bool isPreferred = preferred.contains(FUnits.Name(int(entry)));
    if (entry + 1 < FRefs.size() && FRefs[entry + 1] == ref)
      isPreferred = isPreferred || preferred.contains(FUnits.Name(int(entry + 1)));
    if (!isPreferred) continue;
    found.remove(i);
    found.prepend({ref, best, true});
    return found;
  }
  // The words as typed may find another name's start before any base form is looked up ("bary" starts
  // "barye"): the unit meant is then found by its name.
  for (const QString& name : preferred)
    for (const TNameMatch& match : FUnits.Matches(name)) {
      const TUnitRef& ref = FRefs[match.Entry];
      if (match.Rank != TMatchRank::ExactName || (category >= 0 && ref.Category != category)) continue;
      found.prepend({ref, best, true});
      return found;
    }
  return found;
}

QList<TUnitRef> TUnitIndex::FindUnits(QStringView typed, int category) const {
  QList<TUnitRef> found;
  const QList<TUnitMatch> candidates = Candidates(typed, category);
  for (const TUnitMatch& match : candidates)
    if (match.Rank == candidates.constFirst().Rank) found << match.Ref;
  return found;
}

QList<int> TUnitIndex::FindCategories(QStringView typed) const {
  QList<int> found;
  const QList<TNameMatch> matches = FCategories.Matches(typed);
  // The first word is a start of the name, as good as any other, with or without its diacritics.
  const auto tier = [](TMatchRank rank) {
    switch (rank) {
      case TMatchRank::FirstWord:
      case TMatchRank::ExactStart:
      case TMatchRank::FoldedStart:
        return TMatchRank::NameStart;
      default:
        return rank;
    }
  };
  for (const TNameMatch& match : matches)
    if (tier(match.Rank) == tier(matches.constFirst().Rank) && tier(match.Rank) <= TMatchRank::NameStart)
      found << match.Entry;
  return found;
}

TSearchHits TUnitIndex::Search(QStringView text) const {
  TSearchHits hits;
  const QString key = SearchKey(text);
  if (key.isEmpty()) return hits;
  for (const TNameMatch& match : FCategories.Matches(text)) hits.Categories << match.Entry;
  QSet<quint64> seen;
  for (const TNameMatch& match : FUnits.Matches(text))
    if (FirstTime(seen, FRefs[match.Entry])) hits.Units << FRefs[match.Entry];
  if (!hits.Categories.isEmpty() || !hits.Units.isEmpty()) return hits;
  hits.Categories = FCategories.Containing(key);
  // Inside a word only in the names the user's catalogue shows, which the list below the field displays.
  for (const int entry : FUnits.Containing(key))
    if (!FOtherLanguage[entry] && FirstTime(seen, FRefs[entry])) hits.Units << FRefs[entry];
  return hits;
}
