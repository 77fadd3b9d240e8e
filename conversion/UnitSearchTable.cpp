#include "conversion/UnitSearchTable.h"

#include "conversion/UnitSearch.h"

#include <QVarLengthArray>

#include <algorithm>
#include <string_view>

namespace {

// A word starts after a blank or a punctuation mark: "(km/h)" holds the words "(km/h)", "km/h" and "h".
// A symbol such as "°" starts no word, so that "c" does not answer to "°C".
bool StartsWord(QStringView key, qsizetype at) {
  return at > 0 && !key[at].isSpace() && (key[at - 1].isSpace() || key[at - 1].isPunct());
}

// The first word ends at a blank, a comma or a parenthesis: "palec" of "palec, coul (in)", "stopa-libra"
// of "stopa-libra (ft·lbf)".
QStringView FirstWordOf(QStringView key) {
  const auto end =
      std::find_if(key.begin(), key.end(), [](QChar c) { return c.isSpace() || c == u',' || c == u'('; });
  return key.first(end - key.begin());
}

}  // namespace

void TNameTable::Add(const QString& name) {
  const int entry = static_cast<int>(FNames.size());
  const QString key = SearchKey(name);
  FNames << name;
  FKeys << key;
  FByName.insert(key, entry);
  if (FWithSymbols) {
    QVarLengthArray<QString, 4> symbolKeys;
    for (const QStringView symbol : UnitSymbolViews(name))
      if (QString symbolKey = SearchKey(symbol); !symbolKeys.contains(symbolKey))
        symbolKeys.append(std::move(symbolKey));
    for (const QString& symbolKey : symbolKeys) FBySymbol.insert(symbolKey, entry);
  }
  const QStringView firstWord = FirstWordOf(key);
  if (!firstWord.isEmpty()) FByFirstWord.insert(firstWord.toString(), entry);
  if (!key.isEmpty()) FStarts.push_back({entry, 0});
  for (qsizetype at = 1; at < key.size(); ++at)
    if (StartsWord(key, at)) FStarts.push_back({entry, static_cast<int>(at)});
}

void TNameTable::Finish() {
  // Compared as the standard library compares UTF-16, by code unit as QStringView does, and inline.
  const auto tail = [this](const TStart& start) {
    const QStringView view = Tail(start);
    return std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size()));
  };
  std::sort(FStarts.begin(), FStarts.end(),
            [&tail](const TStart& a, const TStart& b) { return tail(a) < tail(b); });
}

QStringView TNameTable::Tail(const TStart& start) const {
  return QStringView(FKeys[start.Entry]).sliced(start.Offset);
}

QList<TNameMatch> TNameTable::Matches(QStringView typed) const {
  const QString key = SearchKey(typed);
  const QStringView exact = typed.trimmed();
  // The names that start with the key lie together; with them the list is made at its size at once.
  auto start = FStarts.end();
  auto end = FStarts.end();
  if (!key.isEmpty()) {
    start = std::lower_bound(FStarts.begin(), FStarts.end(), QStringView(key),
                             [this](const TStart& a, QStringView k) { return Tail(a) < k; });
    end = std::find_if_not(start, FStarts.end(),
                           [this, &key](const TStart& s) { return Tail(s).startsWith(key); });
  }
  QList<TNameMatch> found;
  found.reserve(end - start + FByName.count(key) + FBySymbol.count(key) + FByFirstWord.count(key));
  for (auto [at, last] = FByName.equal_range(key); at != last; ++at)
    found.append({*at, FNames[*at] == exact ? TMatchRank::ExactName : TMatchRank::Name});
  if (!key.isEmpty()) {
    for (auto [at, last] = FBySymbol.equal_range(key); at != last; ++at)
      found.append(
          {*at, UnitSymbolViews(FNames[*at]).contains(exact) ? TMatchRank::ExactSymbol : TMatchRank::Symbol});
    for (auto [at, last] = FByFirstWord.equal_range(key); at != last; ++at)
      found.append({*at, TMatchRank::FirstWord});
    for (; start != end; ++start)
      found.append({start->Entry, start->Offset == 0 ? TMatchRank::NameStart : TMatchRank::WordStart});
  }
  // Each entry once, by its best rank.
  std::sort(found.begin(), found.end(), [](const TNameMatch& a, const TNameMatch& b) {
    return a.Entry != b.Entry ? a.Entry < b.Entry : a.Rank < b.Rank;
  });
  found.erase(std::unique(found.begin(), found.end(),
                          [](const TNameMatch& a, const TNameMatch& b) { return a.Entry == b.Entry; }),
              found.end());
  std::stable_sort(found.begin(), found.end(),
                   [](const TNameMatch& a, const TNameMatch& b) { return a.Rank < b.Rank; });
  return found;
}

QList<int> TNameTable::Containing(const QString& key) const {
  QList<int> found;
  for (int entry = 0; entry < FKeys.size(); ++entry)
    if (FKeys[entry].contains(key)) found << entry;
  return found;
}
