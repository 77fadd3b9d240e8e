// The keys of a list of names, made once, so that a typed name is answered by a few hash look-ups and a
// binary search instead of comparing it with every name.
#pragma once

#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

// How a name answers to what was typed, best first. Letter case and diacritics never count, except that a
// name or symbol written exactly as typed goes before one that only folds to it: "Mm" is the megametre and
// "mm" the millimetre, though both fold to "mm".
enum class TMatchRank {
  ExactName,    // the whole name, letter for letter
  Name,         // the whole name
  ExactSymbol,  // a comma-separated part of the closing parentheses, letter for letter
  ExactStart,   // the start of the name letter for letter, where a symbol answers only by folding:
                // "sek" of "sekunda" before "SEK"
  Symbol,       // a comma-separated part of the closing parentheses
  FirstWord,    // the name's first word: "míle" of "míle (anglická, mi)"
  NameStart,    // the start of the name, letter case aside
  StemName,     // the name, apart from its parentheses, in the base forms of the typed words: "mílí"
  StemStart,    // the name's first words in the base forms of the typed ones: "metrů" of "metr krychlový"
  StemWord,     // later words of the name in the base forms of the typed ones: "let" of "světelný rok"
  FoldedStart,  // the start of the name once diacritics are dropped: "mílí" of "milimetr"
  WordStart,    // the start of a later word
  InsideWord,   // inside a word; searching finds these only when nothing answers at the start of a word
};

struct TNameMatch {
  int Entry = -1;  // the name's place in the table
  TMatchRank Rank = TMatchRank::InsideWord;

  bool operator==(const TNameMatch&) const = default;
};

class TNameTable {
 public:
  // With symbols, the parts of the parentheses that end a name answer as well.
  explicit TNameTable(bool withSymbols) : FWithSymbols(withSymbols) {}

  // Adds the next entry; entries are numbered from 0 in the order added.
  void Add(const QString& name);
  // Ready for look-ups once every name is added.
  void Finish();

  // Every entry that answers to the typed name at a word's start, each by its best rank: best rank
  // first, within a rank by entry. An empty text answers only to empty names.
  QList<TNameMatch> Matches(QStringView typed) const;
  const QString& Name(int entry) const { return FNames[entry]; }
  // The entries whose key holds the key anywhere, by entry.
  QList<int> Containing(const QString& key) const;

 private:
  // Where a word of a key starts: the whole name (offset 0) or a later word. Ordered by the key's tail
  // from there, so that the tails that start with a typed key lie together.
  struct TStart {
    int Entry;
    int Offset;
  };
  QStringView Tail(const TStart& start) const;
  // The entries whose words, from a word's start, are the base forms of the typed words (WordStems), each
  // word whole; a typed word the dictionaries do not know stands for itself.
  QList<TNameMatch> StemMatches(QStringView typed, const QString& key) const;
  void PreferStartsAsTyped(QList<TNameMatch>& found, QStringView exact) const;
  // The entries where the phrase stands as whole words from a word's start, by their stem ranks.
  void AppendWholeWords(const QString& phrase, QList<TNameMatch>& found) const;
  // The starts whose tail begins with the key, in their order.
  std::pair<std::vector<TStart>::const_iterator, std::vector<TStart>::const_iterator> StartsWith(
      QStringView key) const;

  bool FWithSymbols;
  QStringList FNames;
  QStringList FKeys;
  QMultiHash<QString, int> FByName;
  QMultiHash<QString, int> FBySymbol;
  QMultiHash<QString, int> FByFirstWord;
  std::vector<TStart> FStarts;
};
