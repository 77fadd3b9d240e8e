// One tab of the main window: the units of one category in an input list and an output list, with the
// swap button between them. Both lists are views over one model of the category, whose rows carry their
// unit's index, so that starred units may stand first and a search may hide others while every choice
// still names its unit.
#pragma once

#include <QList>
#include <QSet>
#include <QWidget>

#include "catalogue/Catalogue.h"

#include <optional>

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

  // The category's number, the tab's index.
  int Number() const { return FNumber; }

  // Shows only the units a search found, in its order, and the units chosen in the two lists, or every
  // unit without a search; true when any unit was found.
  bool SetFilter(const std::optional<QList<int>>& found);
  // Starred units move to the top in both lists, in place: the lists keep their choices and focus.
  void SetStarred(const QSet<int>& starred);
  // The least height of both lists, known at once to the layouts that hold the page; a larger window makes
  // the lists taller.
  void SetListHeight(int height);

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
  int FNumber;
};
