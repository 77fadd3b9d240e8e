// Categories and units by the names people type, in the tool's words when a name finds none or too many.
#pragma once

#include "conversion/Catalogue.h"
#include "conversion/UnitSearch.h"

#include <QString>

#include <optional>

struct TUnitPair {
  int Category = -1;
  int From = -1;
  int To = -1;
};

// What a look-up found, or why it found nothing usable (an unknown or ambiguous name: a usage fault).
template <typename T>
struct TFound {
  std::optional<T> Value;
  QString Fault;
};

TFound<int> FindCategory(const TGroups& groups, const TUnitIndex& index, const QString& typed);
// The one pair of units that FROM and TO stand for within one category; with category < 0 the names
// decide the category, and only pairs of the same category count.
TFound<TUnitPair> FindUnitPair(const TGroups& groups, const TUnitIndex& index, const QString& from,
                               const QString& to, int category = -1);
