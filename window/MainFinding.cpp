// Finding units and keeping choices: the swap of the two units, the search command, starred units, and
// each category's own choices of units and decimals.
#include <QAction>
#include <QTimer>

#include "window/ConversionPanel.h"
#include "window/CurrentConversion.h"
#include "window/Main.h"
#include "window/Precision.h"
#include "window/SearchBar.h"

void TFMain::TabChanged(int category) {
  // The units first: the search keeps the chosen units in sight, and must know them.
  ShowCategoryChoice(category);
  FSearch->Refresh();
  // Only looked at on the way to another tab: not a conversion the user made.
  FHistoryTimer->stop();
}

// The category's own last units and decimals; the first units on a first visit.
void TFMain::ShowCategoryChoice(int category) {
  const TGroups& groups = FDocument.Groups();
  if (category < 0 || category >= groups.size()) return FConversion->Choose(-1, -1, -1);
  const TGroupRec& group = groups[category];
  const std::optional<TCategoryChoice> choice = FCategoryMemory.Choice(group.Name);
  // A unit since renamed or removed counts as a first visit.
  const auto unit = [&group](const QString& name) {
    const int index = TCategoryMemory::UnitIndex(group, name);
    return index >= 0 || group.Units.isEmpty() ? index : 0;
  };
  const int in = unit(choice ? choice->In : QString());
  const int out = unit(choice ? choice->Out : QString());
  std::optional<int> precision;
  if (choice && IsPrecisionItem(choice->Precision)) precision = choice->Precision;
  FPanel->ShowUnits(in, out);
  if (precision) FPanel->ShowPrecision(*precision);
  FConversion->Choose(category, in, out, precision);
}

void TFMain::RememberCategoryChoice() {
  const TGroupRec* category = FConversion->Group();
  if (category == nullptr) return;
  FCategoryMemory.Remember(
      category->Name, {FConversion->UnitName(FConversion->In()), FConversion->UnitName(FConversion->Out()),
                       FConversion->Precision()});
}

void TFMain::actSwapExecute() {
  if (FConversion->Group() == nullptr) return;
  const int in = FConversion->Out();
  const int out = FConversion->In();
  FPanel->ShowUnits(in, out);
  FConversion->SetUnits(in, out);
}

void TFMain::actSearchExecute() {
  FSearch->Activate();
}

void TFMain::ToggleStar(int unit) {
  const TGroupRec* category = FConversion->Group();
  if (category == nullptr) return;
  FFavourites.Toggle(category->Name, category->Units[unit].Name);
  FPanel->ShowStars();
}
