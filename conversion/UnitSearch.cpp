#include "conversion/UnitSearch.h"

#include <QChar>

#include <array>
#include <functional>

namespace {

bool IsDiacritic(QChar c) {
  const QChar::Category category = c.category();
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing;
}

// The tiers of a match, best first; the first tier with any match decides.
template <typename Entry>
using TTest = std::function<bool(const Entry&, QStringView typed, const QString& key)>;

template <typename Entry, std::size_t Tiers>
QList<qsizetype> BestMatches(const QList<Entry>& entries, QStringView typed,
                             const std::array<TTest<Entry>, Tiers>& tiers,
                             const std::function<bool(const Entry&)>& inScope) {
  const QString key = SearchKey(typed);
  if (key.isEmpty()) return {};
  for (const auto& test : tiers) {
    QList<qsizetype> found;
    for (qsizetype i = 0; i < entries.size(); ++i)
      if (inScope(entries[i]) && test(entries[i], typed, key)) found << i;
    if (!found.isEmpty()) return found;
  }
  return {};
}

}  // namespace

QString SearchKey(QStringView text) {
  const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
  QString key;
  key.reserve(decomposed.size());
  for (const QChar c : decomposed)
    if (!IsDiacritic(c)) key += c;
  return key.toCaseFolded().simplified();
}

bool MatchesSearch(QStringView name, QStringView typed) {
  return SearchKey(name).contains(SearchKey(typed));
}

namespace {

// What the parentheses that end the name hold; null when the name does not end in parentheses.
QStringView TrailingParentheses(QStringView name) {
  const QStringView trimmed = name.trimmed();
  if (!trimmed.endsWith(u')')) return {};
  // The opening parenthesis that matches the last one, so that "lb/(ft·s)" stays whole.
  int depth = 0;
  for (qsizetype i = trimmed.size() - 1; i >= 0; --i) {
    if (trimmed[i] == u')') ++depth;
    if (trimmed[i] == u'(' && --depth == 0) return trimmed.sliced(i + 1, trimmed.size() - i - 2);
  }
  return {};
}

}  // namespace

QString UnitSymbol(QStringView name) {
  const QStringView inside = TrailingParentheses(name);
  if (inside.isNull()) return {};
  return inside.sliced(inside.lastIndexOf(u',') + 1).trimmed().toString();
}

QStringList UnitSymbols(QStringView name) {
  QStringList symbols;
  const QStringView inside = TrailingParentheses(name);
  if (inside.isNull()) return symbols;
  for (const QStringView part : inside.split(u','))
    if (!part.trimmed().isEmpty()) symbols << part.trimmed().toString();
  return symbols;
}

TUnitIndex::TUnitIndex(const TGroups& groups) {
  for (int c = 0; c < groups.size(); ++c) {
    FCategories.append({groups[c].Name, SearchKey(groups[c].Name)});
    const QList<TDataRec>& units = groups[c].Units;
    for (int u = 0; u < units.size(); ++u) {
      const QString symbol = UnitSymbol(units[u].Name);
      FUnits.append({{c, u}, units[u].Name, symbol, SearchKey(units[u].Name), SearchKey(symbol)});
    }
  }
}

QList<TUnitRef> TUnitIndex::FindUnits(QStringView typed, int category) const {
  static const std::array<TTest<TEntry>, 5> tiers{{
      [](const TEntry& e, QStringView t, const QString&) { return e.Name == t; },
      [](const TEntry& e, QStringView t, const QString&) { return !e.Symbol.isEmpty() && e.Symbol == t; },
      [](const TEntry& e, QStringView, const QString& k) { return e.NameKey == k; },
      [](const TEntry& e, QStringView, const QString& k) {
        return !e.SymbolKey.isEmpty() && e.SymbolKey == k;
      },
      [](const TEntry& e, QStringView, const QString& k) { return e.NameKey.startsWith(k); },
  }};
  QList<TUnitRef> refs;
  const auto inScope = [category](const TEntry& e) { return category < 0 || e.Ref.Category == category; };
  for (const qsizetype i : BestMatches<TEntry>(FUnits, typed, tiers, inScope)) refs << FUnits[i].Ref;
  return refs;
}

QList<int> TUnitIndex::FindCategories(QStringView typed) const {
  static const std::array<TTest<TCategoryEntry>, 3> tiers{{
      [](const TCategoryEntry& e, QStringView t, const QString&) { return e.Name == t; },
      [](const TCategoryEntry& e, QStringView, const QString& k) { return e.Key == k; },
      [](const TCategoryEntry& e, QStringView, const QString& k) { return e.Key.startsWith(k); },
  }};
  QList<int> found;
  for (const qsizetype i :
       BestMatches<TCategoryEntry>(FCategories, typed, tiers, [](const auto&) { return true; }))
    found << static_cast<int>(i);
  return found;
}

TSearchHits TUnitIndex::Search(QStringView text) const {
  const QString key = SearchKey(text);
  TSearchHits hits;
  if (key.isEmpty()) return hits;
  for (int c = 0; c < FCategories.size(); ++c)
    if (FCategories[c].Key.contains(key)) hits.Categories << c;
  for (const TEntry& entry : FUnits)
    if (entry.NameKey.contains(key)) hits.Units << entry.Ref;
  return hits;
}
