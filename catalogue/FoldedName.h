// A name as name lookup compares it: letter case does not count.
#pragma once

#include <QStringView>

#include <cstddef>

// Equal, and hashed alike, exactly when the names' NameKeys are equal, without making a folded copy of
// each name. Folding goes code point by code point, one to one, so comparing without regard to case is
// comparing the folded names.
struct TFoldedName {
  QStringView Name;

  bool operator==(const TFoldedName& other) const {
    return Name.compare(other.Name, Qt::CaseInsensitive) == 0;
  }
};

size_t qHash(const TFoldedName& key, size_t seed);
