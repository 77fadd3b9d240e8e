// Finding units and categories by the names people type: the full name, any part of the parentheses
// that end it, its first word or the start of a word, without regard to letter case or diacritics. Shared
// by every front end that asks for a unit by name, so that a name typed in one finds the same unit in
// another.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include "catalogue/Catalogue.h"
#include "catalogue/SearchKey.h"
#include "catalogue/UnitSearchTable.h"

struct TUnitRef {
  int Category = -1;
  int Unit = -1;

  bool operator==(const TUnitRef&) const = default;
};

struct TUnitMatch {
  TUnitRef Ref;
  TMatchRank Rank = TMatchRank::InsideWord;
  bool Preferred = false;  // the unit the name means in the user's locale (UnitPreferences)

  bool operator==(const TUnitMatch&) const = default;
};

// What a search found, each list best rank first and within a rank in the catalogue's order.
struct TSearchHits {
  QList<int> Categories;
  QList<TUnitRef> Units;

  // The units found in one category, by their index in it.
  QList<int> UnitsIn(int category) const;
};

// The catalogue's names and symbols with their keys made once, so that a look-up costs a few hash
// look-ups and a binary search however large the catalogue. Holds indices into the catalogue it was made
// from, which must outlive it unchanged.
class TUnitIndex {
 public:
  explicit TUnitIndex(const TGroups& groups);

  // Every unit the typed name answers to at a word's start, in one category or (category < 0) in all:
  // best rank first, within a rank in the catalogue's order. The text "" names a unit whose name is empty.
  // The unit the name means in the user's locale (QLocale()) ranks with the best and goes first.
  QList<TUnitMatch> Candidates(QStringView typed, int category = -1) const;
  // The units of the best rank among the candidates.
  QList<TUnitRef> FindUnits(QStringView typed, int category = -1) const;
  // The categories of the best rank by their whole name or its start.
  QList<int> FindCategories(QStringView typed) const;
  // Categories and units by every rank; inside a word only when nothing answers at a word's start, so that
  // a name that starts a word is not lost among every name that merely holds the text ("kun" in
  // "sekundu"). An empty text finds nothing.
  TSearchHits Search(QStringView text) const;

 private:
  TNameTable FCategories{false};
  TNameTable FUnits{true};
  QList<TUnitRef> FRefs;       // each unit entry's place in the catalogue
  QList<bool> FOtherLanguage;  // each unit entry: a name from the other language's catalogue
};
