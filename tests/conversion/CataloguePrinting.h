// Readable catalogues in test failures.
#pragma once

#include <ostream>
#include <sstream>
#include <string>

#include "catalogue/Catalogue.h"

inline void PrintTo(const TDataRec& unit, std::ostream* out) {
  *out << '{' << unit.Name.toStdString() << '|' << unit.Value.toStdString() << '}';
}

inline void PrintTo(const TGroupRec& group, std::ostream* out) {
  *out << '[' << group.Name.toStdString() << ']';
  for (const TDataRec& unit : group.Units) PrintTo(unit, out);
}

// The compact form used by the tables: "[Length]{metre|1}{inch|0.0254}[Mass]".
inline std::string Describe(const TGroups& groups) {
  std::ostringstream text;
  for (const TGroupRec& group : groups) PrintTo(group, &text);
  return text.str();
}
