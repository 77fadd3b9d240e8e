#include "catalogue/UnitSearchTable.h"

#include "catalogue/SearchKey.h"
#include "catalogue/WordStems.h"

#include <QVarLengthArray>

#include <algorithm>
#include <string_view>
#include <tuple>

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

// A word ends where the key does, at a blank or at a punctuation mark.
bool EndsWord(QStringView tail, qsizetype at) {
  return at == tail.size() || tail[at].isSpace() || tail[at].isPunct();
}

// So many readings of a phrase's words at most: each word has a few base forms.
constexpr qsizetype MostPhrases = 64;

// Every phrase the typed words may stand for, one base form (or the word itself) for each word.
QStringList StemPhrases(QStringView typed) {
  QStringList phrases{QString()};
  for (const QStringView word : typed.split(u' ', Qt::SkipEmptyParts)) {
    QStringList forms = WordStems(word);
    if (const QString own = SearchKey(word); !forms.contains(own)) forms << own;
    QStringList longer;
    for (const QString& phrase : phrases)
      for (const QString& form : forms)
        if (longer.size() < MostPhrases) longer << (phrase.isEmpty() ? form : phrase + u' ' + form);
    phrases = std::move(longer);
  }
  return phrases;
}

}  // namespace

// "sek" is the start of "sekunda" as written, and "SEK" only when letter case is folded: a name that
// starts with the text in its own case goes before a symbol that answers only by folding. A single letter
// is how people type a symbol ("k" for "K"), so it keeps the symbol first.
void TNameTable::PreferStartsAsTyped(QList<TNameMatch>& found, QStringView exact) const {
  if (exact.size() < 2) return;
  const bool foldedSymbol = std::any_of(found.cbegin(), found.cend(),
                                        [](const TNameMatch& m) { return m.Rank == TMatchRank::Symbol; });
  if (!foldedSymbol) return;
  for (TNameMatch& match : found)
    if ((match.Rank == TMatchRank::NameStart || match.Rank == TMatchRank::FoldedStart) &&
        FNames[match.Entry].startsWith(exact))
      match.Rank = TMatchRank::ExactStart;
}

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
    // "l/100 km" is also typed "l/100km".
    for (qsizetype i = 0, count = symbolKeys.size(); i < count; ++i)
      if (QString joined = symbolKeys[i]; !symbolKeys.contains(joined.remove(u' ')))
        symbolKeys.append(std::move(joined));
    for (const QString& symbolKey : symbolKeys) FBySymbol.insert(symbolKey, entry);
  }
  const QStringView firstWord = FirstWordOf(key);
  if (!firstWord.isEmpty()) FByFirstWord.insert(firstWord.toString(), entry);
  if (!key.isEmpty()) FStarts.push_back({entry, 0});
  for (qsizetype at = 1; at < key.size(); ++at)
    if (StartsWord(key, at)) FStarts.push_back({entry, static_cast<int>(at)});
}

void TNameTable::Finish() {
  // Each tail found once rather than at every comparison, which every start of the programs pays for;
  // compared as the standard library compares UTF-16, by code unit as QStringView does, and inline. Equal
  // tails keep the order of their entries.
  using TKeyed = std::tuple<std::u16string_view, int, int>;
  std::vector<TKeyed> keyed;
  keyed.reserve(FStarts.size());
  for (const TStart& start : FStarts) {
    const QStringView view = Tail(start);
    keyed.emplace_back(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())), start.Entry,
                       start.Offset);
  }
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t index = 0; index < keyed.size(); ++index)
    FStarts[index] = {std::get<1>(keyed[index]), std::get<2>(keyed[index])};
}

QStringView TNameTable::Tail(const TStart& start) const {
  return QStringView(FKeys[start.Entry]).sliced(start.Offset);
}

std::pair<std::vector<TNameTable::TStart>::const_iterator, std::vector<TNameTable::TStart>::const_iterator>
TNameTable::StartsWith(QStringView key) const {
  const auto start = std::lower_bound(FStarts.begin(), FStarts.end(), key,
                                      [this](const TStart& a, QStringView k) { return Tail(a) < k; });
  const auto end = std::find_if_not(start, FStarts.end(),
                                    [this, &key](const TStart& s) { return Tail(s).startsWith(key); });
  return {start, end};
}

QList<TNameMatch> TNameTable::StemMatches(QStringView typed, const QString& key) const {
  QList<TNameMatch> found;
  for (const QString& phrase : StemPhrases(typed)) {
    // The words as typed have their own ranks.
    if (phrase.isEmpty()) continue;
    // The words as typed have their own ranks; "light year" is also written "light-year".
    QStringList spellings;
    if (phrase != key) spellings << phrase;
    if (phrase.contains(u' ')) spellings << QString(phrase).replace(u' ', u'-');
    for (const QString& spelling : spellings) AppendWholeWords(spelling, found);
  }
  return found;
}

void TNameTable::AppendWholeWords(const QString& phrase, QList<TNameMatch>& found) const {
  for (auto [at, end] = StartsWith(phrase); at != end; ++at) {
    const QStringView tail = Tail(*at);
    if (!EndsWord(tail, phrase.size())) continue;
    // A name ends before its parentheses or at the comma before another name of the unit.
    const QStringView rest = tail.sliced(phrase.size());
    const bool wholeName = rest.isEmpty() || rest.startsWith(u" (") || rest.startsWith(u',');
    found.append({at->Entry, at->Offset > 0 ? TMatchRank::StemWord
                             : wholeName    ? TMatchRank::StemName
                                            : TMatchRank::StemStart});
  }
}

QList<TNameMatch> TNameTable::Matches(QStringView typed) const {
  const QString key = SearchKey(typed);
  const QStringView exact = typed.trimmed();
  // The names that start with the key lie together; with them the list is made at its size at once.
  auto start = FStarts.cend();
  auto end = FStarts.cend();
  if (!key.isEmpty()) std::tie(start, end) = StartsWith(key);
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
    for (; start != end; ++start) {
      const TMatchRank rank = start->Offset > 0 ? TMatchRank::WordStart
                              : FNames[start->Entry].startsWith(exact, Qt::CaseInsensitive)
                                  ? TMatchRank::NameStart
                                  : TMatchRank::FoldedStart;
      found.append({start->Entry, rank});
    }
    PreferStartsAsTyped(found, exact);
    // The base forms are looked up only when the words as typed find no name's start: they rank below it,
    // and most names are typed as they are written.
    const bool foundStart = std::any_of(found.cbegin(), found.cend(),
                                        [](const TNameMatch& m) { return m.Rank <= TMatchRank::NameStart; });
    if (!foundStart) found.append(StemMatches(typed, key));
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
