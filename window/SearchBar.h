// The search field above the tabs and the panel of matches below it. It finds units and categories by the
// names people type, and reads a whole conversion ("5 km na metry"); what it found it says through its
// signals, and the window's other parts show it.
#pragma once

#include <QWidget>

#include <optional>

#include "catalogue/UnitSearch.h"

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class TCatalogueDocument;
class TCurrentConversion;

class TSearchBar : public QWidget {
  Q_OBJECT

 public:
  TSearchBar(const TCatalogueDocument& document, const TCurrentConversion& conversion, QWidget* parent);

  // The field, with its text selected for a new search.
  void Activate();
  // Searches again for the text in the field: the tab or the catalogue changed.
  void Refresh();
  // The catalogue changed: its search keys are made again when a search needs them.
  void ForgetCatalogue();
  // What the panel of matches says of other categories, for a screen reader; none while it is hidden.
  std::optional<QString> MatchesSummary() const;

 signals:
  // The units of the active tab's category that were found, best first; none to show every unit.
  void UnitsFound(const std::optional<QList<int>>& units);
  // The room the panel of matches takes from what stands below the field; 0 when it is hidden.
  void MatchesRoomChanged(int room);
  // A whole conversion was read from the field: to be shown as if the user had chosen it.
  void SentenceRead(int category, int in, int out, const QString& input);
  // A match of another category was chosen: its category, and its unit, -1 for the category itself.
  void FoundChosen(int category, int unit);
  // Esc in the empty field goes back to the input.
  void InputWanted();
  // Down, with nothing found in other categories, goes on to the tab's units.
  void UnitsWanted();
  // Enter, with nothing found in other categories, takes the first unit found in the tab.
  void FirstUnitWanted();
  // The field's text changed and the search is shown.
  void Searched(const QString& typed);

 private:
  void ShowClearButton(const QString& typed);
  void NameClearButton();
  bool KeyPressed(const QKeyEvent& key);
  void Search(const QString& typed);
  void ShowMatches(bool show);
  void ChooseFound(const QListWidgetItem* item);

  const TCatalogueDocument& FDocument;
  const TCurrentConversion& FConversion;
  QLineEdit* edSearch;
  QListWidget* lbFound;
  // The catalogue's search keys, made at the first search that looks beyond the active tab and dropped
  // whenever the catalogue changes: typing then compares keys, not decomposes every name again.
  std::optional<TUnitIndex> FSearchIndex;
  bool FShowingSentence = false;  // a sentence in the field is choosing the tab and the units
};
