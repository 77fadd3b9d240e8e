// One tab of the main window: the units of one category in an input list and an output list, with the
// swap button between them. Both lists are views over one model of the category, whose rows carry their
// unit's index, so that starred units may stand first and a search may hide others while every choice
// still names its unit.
#pragma once

#include <QSet>
#include <QWidget>

#include "conversion/Catalogue.h"

class QLabel;
class QPushButton;
class TUnitList;
class TUnitListModel;

class TCategoryPage : public QWidget {
  Q_OBJECT

 public:
  // Named after the category's number; no unit is selected. Starred units stand first in both lists.
  TCategoryPage(int number, const TGroupRec& category, const QSet<int>& starred, int listHeight,
                QWidget* parent = nullptr);

  TUnitList* InputList() const { return FInput; }
  TUnitList* OutputList() const { return FOutput; }
  QPushButton* SwapButton() const { return FSwap; }

  // Shows only the units whose name holds the typed text, letter case and diacritics aside; true when
  // any does.
  bool SetFilter(const QString& typed);

 signals:
  // The user starred or unstarred a unit (context menu or Ctrl+D in a list).
  void StarToggled(int unit);

 private:
  TUnitList* UnitList(const QString& name, int height);
  void NameControls();
  TUnitListModel* FUnits;
  QLabel* FInputLabel;
  TUnitList* FInput;
  QPushButton* FSwap;
  QLabel* FOutputLabel;
  TUnitList* FOutput;
};
