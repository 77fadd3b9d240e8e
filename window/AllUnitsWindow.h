// The input value in every unit of its category at once, beside the main window. Rows or the whole table
// copy as tab-separated text, which a spreadsheet takes as cells.
#pragma once

#include <QDialog>

#include "window/AllUnitsModel.h"

class QTableView;

class TAllUnitsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TAllUnitsWindow(QWidget* parent = nullptr);

  // One row per unit of the question's category: its name and the value in it (or why there is none).
  void ShowRows(const QString& caption, TAllUnitsModel::TQuestion question);
  // The selected rows, or the whole table, as lines of "unit TAB value".
  QString SelectedText() const;
  QString AllText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TAllUnitsModel* FModel;
  QTableView* FTable;
};
