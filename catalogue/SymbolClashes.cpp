#include "catalogue/SymbolClashes.h"

#include <QHash>
#include <QStringView>

#include <algorithm>

#include "catalogue/UnitSearch.h"

namespace {

// A part written as words are, not as symbols: with a space, a capital first letter ("US", "Viennese") or
// four letters or more ("vídeňský", "metric"). Symbols are short or hold other signs: "km", "°C", "cal_th".
bool WrittenAsAWord(QStringView part) {
  return part.contains(u' ') || part.front().isUpper() ||
         (part.size() >= 4 && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isLetter(); }));
}

// Parts of the closing parentheses that qualify rather than name a unit: a word that units whose names
// start with different words share in a category ("US" in "galon (US, gal)" and "gill (US)") marks a
// system of units, and typing it is meant to list them all. Units whose names start alike (the US and the
// UK "tekutá unce") are variants of one unit, and a part they share is a symbol that cannot tell them
// apart; so is a part written as a symbol ("km" of "kilometr (km)" and "kilák (km)").
QSet<QStringView> Qualifiers(const TGroups& groups) {
  QSet<QStringView> qualifiers;
  for (const TGroupRec& group : groups) {
    // Each part with the first word of the first unit's name that holds it.
    QHash<QStringView, QStringView> firstWords;
    firstWords.reserve(group.Units.size());
    for (const TDataRec& unit : group.Units) {
      const QStringView name = unit.Name;
      const qsizetype space = name.indexOf(u' ');
      const QStringView firstWord = name.first(space < 0 ? name.size() : space);
      for (const QStringView part : UnitSymbolViews(name)) {
        const auto earlier = firstWords.constFind(part);
        if (earlier == firstWords.cend())
          firstWords.insert(part, firstWord);
        else if (*earlier != firstWord && WrittenAsAWord(part))
          qualifiers.insert(part);
      }
    }
  }
  return qualifiers;
}

}  // namespace

QList<TSymbolClash> SymbolClashes(const TGroups& groups) {
  struct THolder {
    const QString* Category;
    const QString* Unit;
  };
  const QSet<QStringView> qualifiers = Qualifiers(groups);
  QHash<QStringView, THolder> holders;
  qsizetype units = 0;
  for (const TGroupRec& group : groups) units += group.Units.size();
  holders.reserve(units);
  QList<TSymbolClash> clashes;
  for (const TGroupRec& group : groups)
    for (const TDataRec& unit : group.Units)
      for (const QStringView symbol : UnitSymbolViews(unit.Name)) {
        if (qualifiers.contains(symbol)) continue;
        const auto holder = holders.constFind(symbol);
        if (holder == holders.cend())
          holders.insert(symbol, {&group.Name, &unit.Name});
        else if (*holder->Unit != unit.Name)
          clashes.append({group.Name, unit.Name, symbol.toString(), *holder->Category, *holder->Unit});
      }
  return clashes;
}

QSet<QString> SymbolsInUse(const TGroups& groups) {
  QSet<QString> symbols;
  for (const TGroupRec& group : groups)
    for (const TDataRec& unit : group.Units)
      for (const QStringView symbol : UnitSymbolViews(unit.Name)) symbols.insert(symbol.toString());
  return symbols;
}
