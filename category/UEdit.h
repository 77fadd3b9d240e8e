// The category editor: the category's name and its units as rows of a name/definition grid.
// The result is Accepted only when the user confirmed a change; OK always writes the grid into the category.
#pragma once

#include <QDialog>

#include "catalogue/Catalogue.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class TKeyValueGrid;

class TFEdit : public QDialog {
  Q_OBJECT

 public:
  TFEdit(TGroupRec& category, QWidget* parent = nullptr);
  ~TFEdit() override;
  TFEdit(const TFEdit&) = delete;
  TFEdit& operator=(const TFEdit&) = delete;

  void FormActivate();
  void btOkClick();
  void btExitClick();
  // True once the user left with OK, whether or not anything changed.
  bool Confirmed() const { return FConfirmed; }

 private:
  bool GridDiffers(const QList<TDataRec>& units) const;
  QList<TDataRec> GridUnits() const;
  QPushButton* RowButton(const char* name, QAction* command);
  // The definition's fault in the user's words; empty when it converts, or the row is no unit yet.
  static QString DefinitionFault(const QString& name, const QString& definition);
  // Marks the row's definition by the text it holds, or the text being typed into it.
  void CheckRow(int row, const QString& definition);
  void CheckAllRows();
  // Below the grid: the current row's fault, or else the first row's that has one.
  void ShowFault();

  TGroupRec& FCategory;
  QLabel* Label1;
  QLineEdit* edNameGroup;
  TKeyValueGrid* VL;
  QLabel* lbFault;
  QPushButton* btAddRow;
  QPushButton* btDelRow;
  QPushButton* btExit;
  QPushButton* btOk;
  bool FConfirmed = false;
};
