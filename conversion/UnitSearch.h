// Finding units and categories by the names people type: the full name, the unit's symbol, or the start
// of the name, without regard to letter case or diacritics. Shared by every front end that asks for a
// unit by name, so that a name typed in one finds the same unit in another.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "conversion/Catalogue.h"

// The text as searching compares it: decomposed, diacritics dropped, letter case folded ("Stupeň" and
// "STUPEN" give the same key).
QString SearchKey(QStringView text);

// True when the typed text, as a key, is part of the name's key (which holds the symbol in its
// parentheses): what a search field filters by.
bool MatchesSearch(QStringView name, QStringView typed);

// The symbol of a unit's name: the last comma-separated part inside the parentheses that end the name,
// trimmed ("míle (anglická, mi)" gives "mi"); empty when the name does not end in parentheses.
QString UnitSymbol(QStringView name);

// Every comma-separated part, trimmed, of the parentheses that end the name ("kilokalorie (kcal, IT)"
// gives "kcal" and "IT"); none when the name does not end in parentheses.
QStringList UnitSymbols(QStringView name);

struct TUnitRef {
  int Category = -1;
  int Unit = -1;

  bool operator==(const TUnitRef&) const = default;
};

struct TSearchHits {
  QList<int> Categories;
  QList<TUnitRef> Units;
};

// The catalogue's names with their keys computed once, so that many look-ups cost no more than comparing
// strings. Holds indices into the catalogue it was made from, which must outlive it unchanged.
class TUnitIndex {
 public:
  explicit TUnitIndex(const TGroups& groups);

  // The units the typed name stands for, in one category or (category < 0) in all. The first of these that
  // finds anything decides: the exact name; the exact symbol; the name, then the symbol, without regard
  // to case and diacritics; the start of the name, likewise. So "mm" is the millimetre even where a name
  // starts with "mm", and "MM" is not taken for "mm" when a unit has the symbol "MM".
  QList<TUnitRef> FindUnits(QStringView typed, int category = -1) const;
  // The categories the typed name stands for, by the same steps without the symbol.
  QList<int> FindCategories(QStringView typed) const;
  // Categories and units whose name (and so their symbol) contains the text, without regard to case
  // and diacritics, in catalogue order. An empty text finds nothing.
  TSearchHits Search(QStringView text) const;

 private:
  struct TEntry {
    TUnitRef Ref;
    QString Name;
    QString Symbol;
    QString NameKey;
    QString SymbolKey;
  };
  struct TCategoryEntry {
    QString Name;
    QString Key;
  };

  QList<TEntry> FUnits;
  QList<TCategoryEntry> FCategories;
};
