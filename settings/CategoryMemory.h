// What the user last chose in each category: the input and output units and the decimals, so that a tab
// shows its own choices again, also after a restart. Units are remembered by name, so that editing the
// catalogue (units added, moved or removed) never points a category at a wrong unit.
#pragma once

#include <QHash>
#include <QString>

#include <optional>

#include "catalogue/Catalogue.h"

struct TCategoryChoice {
  QString In;  // unit names; empty when none was chosen
  QString Out;
  int Precision = 0;  // the item of the decimals box, -1 for none

  bool operator==(const TCategoryChoice&) const = default;
};

class TCategoryMemory {
 public:
  // The saved text: one category a line, "category TAB input TAB output TAB precision". Lines that do
  // not read are skipped.
  static TCategoryMemory FromText(const QString& text);
  QString ToText() const;

  std::optional<TCategoryChoice> Choice(const QString& category) const;
  void Remember(const QString& category, const TCategoryChoice& choice);

  // The unit's index in the category, or -1 when the name is gone.
  static int UnitIndex(const TGroupRec& category, const QString& unitName);

 private:
  QHash<QString, std::pair<QString, TCategoryChoice>> FChoices;  // by NameKey: the name as saved, the choice
};
