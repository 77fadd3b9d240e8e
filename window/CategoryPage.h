// One tab of the main window: the units of one category in an input list and an output list, with the
// swap button between them. Items carry their unit's index in the category, so that starred units may
// stand first and a search may hide others while every choice still names its unit.
#pragma once

#include <QSet>
#include <QWidget>

#include "conversion/Catalogue.h"

class QLabel;
class QListWidget;
class QPushButton;

class TCategoryPage : public QWidget {
  Q_OBJECT

 public:
  // Named after the category's number; no unit is selected. Starred units stand first in both lists.
  TCategoryPage(int number, const TGroupRec& category, const QSet<int>& starred, int listHeight,
                QWidget* parent = nullptr);

  QListWidget* InputList() const { return FInput; }
  QListWidget* OutputList() const { return FOutput; }
  QPushButton* SwapButton() const { return FSwap; }

  // Shows only the units whose name holds the typed text, letter case and diacritics aside; true when
  // any does.
  bool SetFilter(const QString& typed);

 signals:
  // The user starred or unstarred a unit (context menu or Ctrl+D in a list).
  void StarToggled(int unit);

 private:
  QListWidget* UnitList(const QString& name, int height);
  const TGroupRec& FCategory;
  QSet<int> FStarred;
  QLabel* FInputLabel;
  QListWidget* FInput;
  QPushButton* FSwap;
  QLabel* FOutputLabel;
  QListWidget* FOutput;
};

// The unit of the selected item, -1 when nothing is selected.
int SelectedUnit(const QListWidget* list);
// Selects the unit's item, or nothing for a unit the list does not have.
void SelectUnit(QListWidget* list, int unit);
