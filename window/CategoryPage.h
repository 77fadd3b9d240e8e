// One tab of the main window: the units of one category in an input list and an output list.
#pragma once

#include "conversion/Catalogue.h"

#include <QWidget>

class QLabel;
class QListWidget;

class TCategoryPage : public QWidget {
  Q_OBJECT

 public:
  // Named after the category's number; no unit is selected.
  TCategoryPage(int number, const TGroupRec& category, int listHeight, QWidget* parent = nullptr);

  QListWidget* InputList() const { return FInput; }
  QListWidget* OutputList() const { return FOutput; }

 private:
  QLabel* FInputLabel;
  QListWidget* FInput;
  QLabel* FOutputLabel;
  QListWidget* FOutput;
};

// The selected row of a list, -1 when nothing is selected.
int SelectedRow(const QListWidget* list);
// Selects one row, or nothing for a row outside the list.
void SelectRow(QListWidget* list, int row);
