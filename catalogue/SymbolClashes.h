// Units of different names that answer to one symbol: a typed symbol cannot tell them apart, so a
// catalogue should have none, and nothing the program adds to one may make any.
#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include "catalogue/Catalogue.h"

struct TSymbolClash {
  QString Category;
  QString Unit;
  QString Symbol;
  // The first unit that holds the symbol.
  QString FirstCategory;
  QString FirstUnit;

  bool operator==(const TSymbolClash&) const = default;
};

// Two units of different names that share a symbol, a part of the parentheses their names end with. The
// comparison heeds letter case, as the SI does (mS and ms, MW and mW are different units), and spans
// every category, since a typed symbol is looked for in all of them. A word that qualifies rather than
// names ("US" of "galon (US, gal)" and "gill (US)") is no symbol. Each later holder of a symbol is
// reported against the first.
QList<TSymbolClash> SymbolClashes(const TGroups& groups);

// Every part of the parentheses the catalogue's names end with, qualifiers too: what a new name must not
// take as a symbol of its own.
QSet<QString> SymbolsInUse(const TGroups& groups);
